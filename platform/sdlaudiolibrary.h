#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace lumora {

// The functions of SDL that the sound player calls, from the library loaded at run time. Linked
// at build time, SDL and the thirty libraries it needs would be mapped before the player's main()
// runs, and the window would wait for them; loaded here, they come on the thread that brings the
// audio up. A machine without SDL is a machine without sound.
struct SdlAudioLibrary {
    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_SetHintWithPriority) SetHintWithPriority = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&::SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&::SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&::SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&::SDL_QueueAudio) QueueAudio = nullptr;
    decltype(&::SDL_ClearQueuedAudio) ClearQueuedAudio = nullptr;
    decltype(&::SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;

    // True when the library was found and has every function above.
    bool loaded = false;
};

// Loads SDL the first time it is called, from any thread; later calls return the same functions.
const SdlAudioLibrary &SdlAudio();

} // namespace lumora
