// oneTBB builds its filters and passes them to its worker threads inside its
// own library, which ThreadSanitizer does not see into: an access whose top
// frame is oneTBB's own pipeline code, and a call that the library itself
// makes into an intercepted function (its own memory released), are
// therefore not reported. Read by ThreadSanitizer alone.
extern "C" const char* __tsan_default_suppressions() {
    return "race_top:oneapi/tbb/detail/_pipeline_filters.h\n"
           "called_from_lib:libtbb.so.12\n";
}
