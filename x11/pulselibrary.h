#pragma once

#include <pulse/simple.h>

namespace lumora::x11 {

// PulseAudio's simple API, loaded when first asked for (libpulse-simple.so.0), so the player
// starts on a desktop without it and carries nothing of it until a sound plays. Only the types
// come from its header; nothing links against it.
struct PulseLibrary {
    bool loaded = false;
    pa_simple *(*simpleNew)(const char *, const char *, pa_stream_direction_t, const char *, const char *,
                            const pa_sample_spec *, const pa_channel_map *, const pa_buffer_attr *,
                            int *) = nullptr;
    int (*simpleWrite)(pa_simple *, const void *, size_t, int *) = nullptr;
    int (*simpleDrain)(pa_simple *, int *) = nullptr;
    int (*simpleFlush)(pa_simple *, int *) = nullptr;
    void (*simpleFree)(pa_simple *) = nullptr;
};

// The library, loaded on the first call (from any thread); `loaded` is false without it.
const PulseLibrary &Pulse();

} // namespace lumora::x11
