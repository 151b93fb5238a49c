// Read by LeakSanitizer in sanitizer builds, ignored otherwise. The hostile-media tests play
// through the real sound player, so the libraries below it leave here what they leave in the
// platform tests (see tests/platform/support_leaksuppressions.cpp): SDL keeps the error text of
// the thread that brought audio up in thread-local storage that is not freed when the thread ends.
extern "C" const char *__lsan_default_suppressions();
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libpulse.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:libdbus-1.so\n";
}
