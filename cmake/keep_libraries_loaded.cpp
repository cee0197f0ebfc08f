// Linked into sanitized programs. The OpenGL driver keeps caches in its globals; were it unloaded before the
// program ends, LeakSanitizer would take them for leaks.
extern "C" int dlclose(void*) {
    return 0;
}

// The system's D-Bus library keeps a buffer of its own when SDL has opened a window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
