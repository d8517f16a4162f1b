# AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer for the
# whole build; undefined behaviour aborts so that a test cannot pass over it.
if(SVGFILTER_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${sanitize_flags})
  add_link_options(${sanitize_flags})
  # GCC's maybe-uninitialized analysis reports false positives in the
  # standard library (std::function inside std::regex) once the address
  # sanitizer instruments it; the plain build keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()
