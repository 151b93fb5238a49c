// Linked into every test; read by LeakSanitizer in sanitizer builds, ignored otherwise. Leaks of
// libraries below us: SDL's PulseAudio backend leaves requests of its device-watching thread
// unfreed in libpulse when the audio subsystem shuts down; SDL keeps the error text of the thread
// that brought audio up in thread-local storage that is not freed when the thread ends; Qt's xcb
// platform leaves a libdbus read buffer behind; fontconfig keeps a pattern of its first match with
// the default configuration (the X11 player's painter asks it directly).
extern "C" const char *__lsan_default_suppressions();
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libpulse.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}
