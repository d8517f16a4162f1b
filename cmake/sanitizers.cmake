# AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer for the
# whole build; undefined behaviour aborts so that a test cannot pass over it.
if(SVGFILTER_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${sanitize_flags})
  add_link_options(${sanitize_flags})
endif()
