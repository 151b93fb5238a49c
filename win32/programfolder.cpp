/*
 * Finds the directory of the running executable, and tests, measures and reads files through the
 * Win32 API. Both readers open through OpenForReading, take the file in chunks and close the
 * handle after the loop, so an error inside a loop must break, not return.
 */
#include "win32/programfolder.h"

#include "core/menufilegatherer.h"
#include "win32/widetext.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace lumora::win32 {

std::u16string ProgramDirectory()
{
    std::vector<wchar_t> buffer(32768);
    // On failure the length is 0, the path stays empty and the function returns an empty string.
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
    std::wstring path(buffer.data(), length);
    const size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return {};
    // "D:\lumorun.exe" lies in "D:\", which keeps its backslash; "D:\menu\lumorun.exe" in "D:\menu".
    path.resize(slash == 2 && path[1] == L':' ? slash + 1 : slash);
    return FromWide(path);
}

bool FileExists(const std::u16string &path)
{
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

long long FileSize(const std::u16string &path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data))
        return -1;
    // The high half is widened before the shift, or its bits would be lost: high 1 and low 0 give
    // 4294967296.
    return (long long)(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

namespace {

// Sharing for writing lets the open succeed while another program still holds the file open to
// write.
HANDLE OpenForReading(const std::u16string &path)
{
    return CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

bool ReadMenuFile(const std::u16string &path, std::string &bytes)
{
    bytes.clear();
    const HANDLE file = OpenForReading(path);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    MenuFileGatherer gatherer;
    std::vector<char> chunk(65536);
    bool ok = true;
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, chunk.data(), DWORD(chunk.size()), &got, nullptr)) {
            ok = false;
            break;
        }
        // A gatherer that wants no more ends the loop early, and that still counts as success.
        if (got == 0 || !gatherer.add(std::string_view(chunk.data(), got)))
            break;
    }
    CloseHandle(file);
    // After a read error the bytes gathered so far are handed over too, together with false.
    bytes = gatherer.bytes();
    return ok;
}

bool ReadFileStart(const std::u16string &path, unsigned long limit, std::string &bytes)
{
    bytes.clear();
    const HANDLE file = OpenForReading(path);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char chunk[4096];
    bool ok = true;
    while (bytes.size() < limit) {
        DWORD got = 0;
        // Never asks for more than is left: a limit of 5000 reads at most 4096 bytes, then 904.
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

} // namespace lumora::win32
