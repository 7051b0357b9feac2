# suite_add_fuzzer(<name> SOURCES <files...> LIBRARIES <targets...>
#                  [MAX_LEN <bytes>] [SECONDS <seconds>])
# In the fuzz build (SUITE_SANITIZER=fuzzer) makes the libFuzzer target
# <name>_fuzzer and a CTest test fuzz_<name>, labelled "fuzz", that runs it
# for a bounded time from the seeds that suite_fuzz_seeds writes into
# <build>/fuzz-seeds/<name>. Every target links the Journal's drain
# (journal/fuzz/JournalDrain.h). Elsewhere it does nothing.
add_custom_target(fuzzers)
set(SUITE_FUZZ_SEEDS_DIR ${PROJECT_BINARY_DIR}/fuzz-seeds)

function(suite_add_fuzzer name)
  if(NOT SUITE_SANITIZER STREQUAL "fuzzer")
    return()
  endif()
  cmake_parse_arguments(ARG "" "MAX_LEN;SECONDS" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_MAX_LEN)
    set(ARG_MAX_LEN 4096)
  endif()
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS 45)
  endif()
  add_executable(${name}_fuzzer ${ARG_SOURCES})
  target_link_libraries(${name}_fuzzer PRIVATE ${ARG_LIBRARIES} FuzzJournalDrain)
  target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name}_fuzzer)
  # libFuzzer stops at the first crash, leak, timeout (10 s for one input) or
  # allocation above 64 MiB; any of them fails the test.
  add_test(NAME fuzz_${name}
           COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-fuzzer $<TARGET_FILE:${name}_fuzzer>
                   ${SUITE_FUZZ_SEEDS_DIR}/${name} ${PROJECT_BINARY_DIR}/fuzz-work/${name}
                   ${ARG_SECONDS} ${ARG_MAX_LEN})
  set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz FIXTURES_REQUIRED fuzz_seeds
                       TIMEOUT 600)
endfunction()

# suite_fuzz_seeds(<target>): a program that writes the seeds of some
# fuzzers, each into the folder <its argument>/<fuzzer name> (replacing what
# that folder held); run before every fuzzer.
function(suite_fuzz_seeds target)
  if(NOT SUITE_SANITIZER STREQUAL "fuzzer")
    return()
  endif()
  add_dependencies(fuzzers ${target})
  add_test(NAME fuzz_seeds_${target} COMMAND ${target} ${SUITE_FUZZ_SEEDS_DIR})
  set_tests_properties(fuzz_seeds_${target} PROPERTIES LABELS fuzz FIXTURES_SETUP fuzz_seeds)
endfunction()
