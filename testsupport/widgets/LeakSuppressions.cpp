// fontconfig, through which Qt finds the fonts of the offscreen platform,
// keeps caches it never frees; the leak checker is told to look past them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
