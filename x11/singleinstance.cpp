#include "x11/singleinstance.h"

#include "core/sha1.h"
#include "x11/runtimefolder.h"
#include "x11/volumeroot.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumora::x11 {

namespace {

// The same folder reached through a link or spelled with "." must give the same lock.
std::string FolderIdentity(const std::string &folder)
{
    char real[PATH_MAX];
    return ::realpath(folder.c_str(), real) != nullptr ? std::string(real) : CleanAbsolutePath(folder);
}

std::string SafeFileName(const std::string &name)
{
    std::string safe;
    for (const char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        safe += plain ? c : '_';
    }
    return safe;
}

// The name the Qt player gives the same lock. The user's number is in it too: the runtime folder
// is the user's own, but the temporary folder it falls back to is shared.
std::string LockFileName(const std::string &program, const std::string &scope)
{
    return SafeFileName(program) + '-' + std::to_string(::getuid()) + '-' + Sha1Hex(scope).substr(0, 16) +
           ".lock";
}

} // namespace

SingleInstance::SingleInstance(const std::string &program, const std::string &nativeDirectory)
{
    const std::string path = RuntimeFolder() + '/' + LockFileName(program, FolderIdentity(nativeDirectory));
    m_descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A folder where no lock can be made must not keep the player from showing.
    m_first = m_descriptor < 0 || ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0;
}

SingleInstance::~SingleInstance()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace lumora::x11
