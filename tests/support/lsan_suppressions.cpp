// Leaks that are not ours, for LeakSanitizer: fontconfig loses a few blocks
// while it parses its configuration files, once per process. fontconfig is
// built without frame pointers, so allocation stacks are unwound the slow
// way; otherwise they stop inside fontconfig and cannot be told apart. The
// sanitizer runtime finds these hooks only among the exported symbols.
#define SVGFILTER_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used))

SVGFILTER_SANITIZER_HOOK const char* __lsan_default_suppressions() { return "leak:FcInitLoadConfigAndFonts\n"; }
SVGFILTER_SANITIZER_HOOK const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
