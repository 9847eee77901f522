// Read by the leak checker of sanitizer builds as the program starts, so it
// lives in the program itself, not in the window module it loads later.

#if defined(__SANITIZE_ADDRESS__)
// D-Bus, which SDL starts for input methods, drops a buffer it never frees
// when no session bus can be reached. Not ours to fix; everything else is
// still checked.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
