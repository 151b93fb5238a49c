#include "platform/sdlaudiolibrary.h"

#include <QLibrary>

namespace lumora {

namespace {

// SDL 2's stable library name on each system; the version is part of the file name on Unix.
#if defined(Q_OS_WIN)
constexpr const char *LibraryName = "SDL2";
constexpr int LibraryVersion = -1;
#else
constexpr const char *LibraryName = "SDL2-2.0";
constexpr int LibraryVersion = 0;
#endif

template <typename Function> bool Resolve(QLibrary &library, const char *name, Function &into)
{
    into = reinterpret_cast<Function>(library.resolve(name));
    return into != nullptr;
}

SdlAudioLibrary Load()
{
    SdlAudioLibrary sdl;
    // Kept loaded for the life of the process: SDL's threads and handlers must not lose their code.
    QLibrary library(QString::fromLatin1(LibraryName), LibraryVersion);
    if (!library.load()) {
        return sdl;
    }
    sdl.loaded = Resolve(library, "SDL_SetHint", sdl.SetHint) &&
                 Resolve(library, "SDL_SetHintWithPriority", sdl.SetHintWithPriority) &&
                 Resolve(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
                 Resolve(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
                 Resolve(library, "SDL_RWFromConstMem", sdl.RWFromConstMem) &&
                 Resolve(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW) &&
                 Resolve(library, "SDL_FreeWAV", sdl.FreeWAV) &&
                 Resolve(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
                 Resolve(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
                 Resolve(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
                 Resolve(library, "SDL_QueueAudio", sdl.QueueAudio) &&
                 Resolve(library, "SDL_ClearQueuedAudio", sdl.ClearQueuedAudio) &&
                 Resolve(library, "SDL_GetQueuedAudioSize", sdl.GetQueuedAudioSize);
    return sdl;
}

} // namespace

const SdlAudioLibrary &SdlAudio()
{
    static const SdlAudioLibrary sdl = Load();
    return sdl;
}

} // namespace lumora
