# SUITE_SANITIZER=address builds everything with ASan + UBSan, =thread with TSan,
# =fuzzer with clang's coverage for libFuzzer on top of ASan + UBSan (the fuzz
# targets themselves link libFuzzer's driver, cmake/Fuzzing.cmake).
if(SUITE_SANITIZER STREQUAL "address")
  set(_suite_san_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
elseif(SUITE_SANITIZER STREQUAL "thread")
  set(_suite_san_flags -fsanitize=thread -fno-omit-frame-pointer)
elseif(SUITE_SANITIZER STREQUAL "fuzzer")
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SUITE_SANITIZER=fuzzer needs clang (the fuzz preset sets it)")
  endif()
  set(_suite_san_flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                       -fno-omit-frame-pointer)
  # The instrumentation keeps some requested loops from vectorising; that is
  # expected here and says nothing about the code.
  add_compile_options(-Wno-pass-failed)
elseif(NOT SUITE_SANITIZER STREQUAL "")
  message(FATAL_ERROR "SUITE_SANITIZER must be empty, address, thread or fuzzer, not ${SUITE_SANITIZER}")
endif()
if(_suite_san_flags)
  add_compile_options(${_suite_san_flags})
  add_link_options(${_suite_san_flags})
endif()
