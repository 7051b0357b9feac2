find_package(GTest REQUIRED)
include(GoogleTest)

# suite_add_tests(<name> SOURCES <files...> LIBRARIES <targets...> [LABEL <label>] [BROWSER])
# (LABELS is accepted as a synonym; an executable carries one label.)
# BROWSER: the tests start the embedded browser: their main skips the statics'
# destructors at exit (testsupport/widgets/BrowserTestMain.cpp), and the
# browser's helper processes are ended with each test (cmake/run-browser-test).
# One GoogleTest executable per tested folder; every test case becomes a CTest
# test. A label lets a build run a subset (the thread-sanitizer build runs the
# tests labelled "concurrency").
function(suite_add_tests name)
  cmake_parse_arguments(ARG "BROWSER" "LABEL;LABELS" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} TestSupport GTest::gtest GTest::gmock)
  if(ARG_BROWSER)
    target_link_libraries(${name} PRIVATE BrowserTestMain)
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/run-browser-test)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(properties TIMEOUT 600)
  if(ARG_LABEL OR ARG_LABELS)
    list(APPEND properties LABELS ${ARG_LABEL}${ARG_LABELS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
endfunction()
