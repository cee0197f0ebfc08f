// Linked into sanitized programs. The OpenGL driver keeps caches in its globals; were it unloaded before the
// program ends, LeakSanitizer would take them for leaks.
extern "C" int dlclose(void*) {
    return 0;
}
