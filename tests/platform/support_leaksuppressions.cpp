// Read by LeakSanitizer in sanitizer builds, ignored otherwise. SDL's PulseAudio backend leaves
// requests of its device-watching thread unfreed in libpulse when the audio subsystem shuts down.
extern "C" const char *__lsan_default_suppressions();
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libpulse.so\n";
}
