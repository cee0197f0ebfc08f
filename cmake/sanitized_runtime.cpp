// Linked into sanitized programs, to keep the leak check at exit to our own memory, and safe.
#include <cstdlib>

// The OpenGL driver keeps caches in its globals; were it unloaded before the program ends, LeakSanitizer
// would take them for leaks.
extern "C" int dlclose(void*) {
    return 0;
}

// The software OpenGL driver starts threads of its own for every context: a rasteriser per core and a writer
// for its shader cache. LeakSanitizer, which stops and scans every thread at exit, now and then crashed there
// on a range near address zero, after a test that had made and dropped two contexts with sixty threads
// between them. Drawing on the calling thread and keeping no cache gives the same pictures with no driver
// threads.
[[gnu::constructor]] static void KeepTheDriverOnTheCallingThread() {
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}

// The system's D-Bus library keeps a buffer of its own when SDL has opened a window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
