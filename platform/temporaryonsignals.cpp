#include "platform/temporaryonsignals.h"

#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace lumora {

namespace {

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t LongestName = 255;

// What the handler needs, set before it is installed: it may only make system calls.
int g_folder = -1;
char g_name[LongestName + 1] = {};
struct sigaction g_before[std::size(Signals)] = {};

void RemoveAndEnd(int signal)
{
    if (g_folder >= 0)
        ::unlinkat(g_folder, g_name, 0);
    // Ends the program as the signal would have: the caller sees the signal, not an exit code.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    ::sigaction(signal, &plain, nullptr);
    ::raise(signal);
}

} // namespace

TemporaryOnSignals::TemporaryOnSignals(const QString &path)
{
    const QFileInfo file(path);
    const QByteArray name = QFile::encodeName(file.fileName());
    g_folder = ::open(QFile::encodeName(file.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (g_folder < 0 || std::size_t(name.size()) > LongestName) {
        if (g_folder >= 0)
            ::close(g_folder);
        g_folder = -1;
        return;
    }
    std::memcpy(g_name, name.constData(), std::size_t(name.size()) + 1);
    struct sigaction removal {};
    removal.sa_handler = RemoveAndEnd;
    sigemptyset(&removal.sa_mask);
    for (std::size_t i = 0; i < std::size(Signals); ++i) {
        ::sigaction(Signals[i], nullptr, &g_before[i]);
        // A signal the program was started to ignore (nohup, a background job) stays ignored.
        if (g_before[i].sa_handler != SIG_IGN)
            ::sigaction(Signals[i], &removal, nullptr);
    }
}

TemporaryOnSignals::~TemporaryOnSignals()
{
    if (g_folder < 0)
        return;
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        ::sigaction(Signals[i], &g_before[i], nullptr);
    ::close(g_folder);
    g_folder = -1;
}

} // namespace lumora
