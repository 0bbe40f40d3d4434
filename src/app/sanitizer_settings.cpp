// Keeps what the system's libraries hold on to out of the leak check, so that each leak it reports is ours.

#ifdef __SANITIZE_ADDRESS__

/// Libraries stay loaded: unloading the graphics driver drops the only pointers to what it allocates once.
extern "C" int dlclose(void*) {
    return 0;
}

/// The window library's connection to the desktop's message bus leaves a buffer behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

#endif
