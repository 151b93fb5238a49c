/*
 * Binds PulseAudio's simple API at run time into one table of function pointers that the whole
 * process shares.
 */
#include "x11/pulselibrary.h"

#include <dlfcn.h>

namespace lumora::x11 {

namespace {

template <typename Function> bool Find(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

PulseLibrary Load()
{
    PulseLibrary pulse;
    void *library = ::dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return pulse;
    // The chain stops at the first missing function, so some pointers may be set while loaded is
    // false; test loaded before calling through them.
    pulse.loaded = Find(library, "pa_simple_new", pulse.simpleNew) &&
                   Find(library, "pa_simple_write", pulse.simpleWrite) &&
                   Find(library, "pa_simple_drain", pulse.simpleDrain) &&
                   Find(library, "pa_simple_flush", pulse.simpleFlush) &&
                   Find(library, "pa_simple_free", pulse.simpleFree);
    // The library stays loaded for the process: its threads may outlive any one sound.
    return pulse;
}

} // namespace

const PulseLibrary &Pulse()
{
    // Concurrent first calls wait for one load, and a failed one is kept, not retried.
    static const PulseLibrary pulse = Load();
    return pulse;
}

} // namespace lumora::x11
