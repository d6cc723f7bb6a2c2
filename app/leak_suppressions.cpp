// leak_suppressions.cpp: leaks inside system libraries that the leak checker must not count.
//
// In a window, SDL brings up the desktop's message bus, fonts and sound server, whose libraries
// keep a few blocks for the life of the process on purpose. Under the sanitizers those would be
// reported at exit, and the run would fail although the game freed everything it owns. Only
// allocations made inside these libraries are let through; a leak of the game's or the engine's
// own shows as before.
#if defined(__SANITIZE_ADDRESS__)
#define VOBI_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define VOBI_LEAK_CHECKED 1
#endif
#endif

#ifdef VOBI_LEAK_CHECKED
// The leak checker asks for this by name at start-up.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n"
         "leak:libpulse.so\n"
         "leak:libpulsecommon\n"
         "leak:libasound.so\n"
         "leak:libX11.so\n"
         "leak:libxcb.so\n";
}
#endif
