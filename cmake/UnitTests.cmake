find_package(GTest REQUIRED)

# The test programs themselves (not the libraries they test, nor the helper
# libraries under testsupport/, which keep the build's flags) are optimised
# at SUITE_TEST_OPTIMIZATION and keep line tables only in the optimised
# builds: their code is assertions around calls into the libraries, and
# optimised as the libraries are they would take most of the build's time.
# Line tables are what the sanitizers' reports and a failing test's backtrace
# need. The release and AddressSanitizer builds leave them unoptimised (their
# presets): optimising them costs a sixth of their compile time, and clang's
# instrumented optimisation the most, while the checks lose nothing. The
# thread-sanitizer build, which builds the concurrency tests only, keeps -O1.
# They are position-independent (-fPIC), as their Qt libraries require anyway.
set(SUITE_TEST_OPTIMIZATION -O1 CACHE STRING
    "Optimisation of the test programs in the optimised builds")
set(SUITE_TEST_PROGRAM_FLAGS -fPIC
    $<$<CONFIG:RelWithDebInfo,Release>:${SUITE_TEST_OPTIMIZATION}> $<$<CONFIG:RelWithDebInfo>:-g1>)

# Builds <target> with the test program flags; it then reuses the test
# programs' precompiled header (cmake/PrecompiledHeaders.cmake), which is made
# with the same flags.
function(suite_use_test_program_flags target)
  target_compile_options(${target} PRIVATE ${SUITE_TEST_PROGRAM_FLAGS})
  set_property(TARGET ${target} PROPERTY SUITE_TEST_CODE ON)
endfunction()

# suite_add_tests(<name> SOURCES <files...> LIBRARIES <targets...> [LABEL <label>] [BROWSER])
# (LABELS is accepted as a synonym; an executable carries one label.)
# BROWSER: the tests start the embedded browser: their main skips the statics'
# destructors at exit (testsupport/widgets/BrowserTestMain.cpp), and the
# browser's helper processes are ended with each test (cmake/run-browser-test).
# One GoogleTest executable per tested folder. It runs as SUITE_TEST_SHARDS
# CTest tests "<name>/shard-<i>", each one process running every
# SUITE_TEST_SHARDS-th case (GoogleTest's own sharding): starting a test
# program costs more than most of its cases, so a case per process would spend
# most of a run starting processes. A failing shard's output names its cases;
# `<name> --gtest_filter=...` runs one of them alone. A label lets a build run
# a subset (the thread-sanitizer build runs the tests labelled "concurrency"):
# the target <label>_tests builds the executables of that label and only what
# they link.
set(SUITE_TEST_SHARDS 8 CACHE STRING "CTest tests (GoogleTest shards) per test program")

function(suite_add_tests name)
  cmake_parse_arguments(ARG "BROWSER" "LABEL;LABELS" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} TestSupport GTest::gtest GTest::gmock)
  suite_use_test_program_flags(${name})
  set(launcher)
  if(ARG_BROWSER)
    target_link_libraries(${name} PRIVATE BrowserTestMain)
    set(launcher ${PROJECT_SOURCE_DIR}/cmake/run-browser-test)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(label ${ARG_LABEL}${ARG_LABELS})
  if(label)
    if(NOT TARGET ${label}_tests)
      add_custom_target(${label}_tests)
    endif()
    add_dependencies(${label}_tests ${name})
  endif()
  math(EXPR last_shard "${SUITE_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last_shard})
    set(test ${name}/shard-${shard})
    add_test(NAME ${test} COMMAND ${launcher} $<TARGET_FILE:${name}>)
    set_tests_properties(${test} PROPERTIES
      TIMEOUT 1200
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${SUITE_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
    if(label)
      set_tests_properties(${test} PROPERTIES LABELS ${label})
    endif()
  endforeach()
endfunction()
