/*
 * Plays a WAV file through functions looked up in winmm.dll at run time, once its header and the
 * output device have been checked. play() either starts the sound and returns, or runs it on a
 * second thread and serves only paint and sent messages until that thread ends. A failure means
 * silence, and the caller is not told.
 */
#include "win32/menusound.h"

#include "core/windowswave.h"
#include "win32/systemlibrary.h"
#include "win32/widetext.h"

#include <windows.h>
// (mmsystem.h needs windows.h first)
#include <mmsystem.h>

#include <algorithm>

namespace lumora::win32 {

namespace {

using PlaySoundFunction = BOOL WINAPI(LPCWSTR, HMODULE, DWORD);
using DeviceCountFunction = UINT WINAPI();

// Looked up on the first call and kept, even when null. HasOutputDevice() tests for null, so it
// must succeed before the pointer is called.
PlaySoundFunction *PlaySoundOnce()
{
    static PlaySoundFunction *const play = LoadSystemFunction<PlaySoundFunction>(L"winmm.dll", "PlaySoundW");
    return play;
}

bool HasOutputDevice()
{
    const auto count = LoadSystemFunction<DeviceCountFunction>(L"winmm.dll", "waveOutGetNumDevs");
    return PlaySoundOnce() && count && count() > 0;
}

long long FileSize(const std::wstring &path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    // The high half is widened before the shift: high 1 and low 5 give 4294967301.
    return (long long)(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

// At most `limit` bytes from the start of the file; false when it cannot be opened or read.
bool ReadFileStart(const std::wstring &path, unsigned long limit, std::string &bytes)
{
    bytes.clear();
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char chunk[4096];
    bool ok = true;
    while (bytes.size() < limit) {
        DWORD got = 0;
        // Never asks for more than is left: a limit of 10000 is read as 4096, 4096 and 1808 bytes.
        const DWORD want = DWORD(std::min<unsigned long>(sizeof chunk, limit - bytes.size()));
        if (!ReadFile(file, chunk, want, &got, nullptr)) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        bytes.append(chunk, got);
    }
    CloseHandle(file);
    return ok;
}

DWORD WINAPI PlayToTheEnd(void *path)
{
    // SND_SYNC makes the thread last as long as the sound. The path is borrowed from play(), which
    // must outlive the thread.
    PlaySoundOnce()(static_cast<const wchar_t *>(path), nullptr, SND_FILENAME | SND_SYNC | SND_NODEFAULT);
    return 0;
}

// Repaints and answers messages sent by other windows until the thread ends; input and timers
// stay queued.
void WaitPaintingOnly(HANDLE thread)
{
    for (;;) {
        const DWORD woke = MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_PAINT | QS_SENDMESSAGE);
        // Any other result means that the thread has ended or the wait has failed.
        if (woke != WAIT_OBJECT_0 + 1)
            return;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE))
            DispatchMessageW(&message);
    }
}

} // namespace

bool MenuSound::Playable(const std::u16string &path)
{
    const std::wstring file = Wide(path);
    const long long size = FileSize(file);
    std::string head;
    if (size < 0 || !ReadFileStart(file, WindowsSoundHeaderBytes, head))
        return false;
    // The header is checked against the whole file's size, as `head` holds only its start.
    return CheckWaveHeader(head, std::uint64_t(size)).playable;
}

void MenuSound::play(const std::u16string &path, bool wait)
{
    if (!Playable(path) || !HasOutputDevice())
        return;
    std::wstring file = Wide(path);
    if (!wait) {
        PlaySoundOnce()(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
        return;
    }
    const HANDLE thread = CreateThread(nullptr, 0, PlayToTheEnd, file.data(), 0, nullptr);
    if (!thread) {
        // Without a thread the sound plays here, and the window does not repaint until it ends.
        PlayToTheEnd(file.data());
        return;
    }
    WaitPaintingOnly(thread);
    // The wait above can also end by failing; `file` must not be destroyed while the thread still
    // reads it.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

} // namespace lumora::win32
