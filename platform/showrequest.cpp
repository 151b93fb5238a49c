#include "platform/showrequest.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumora {

namespace {

constexpr char Request = 'S';
constexpr char Shown = 'K';
constexpr char Elsewhere = 'D';
constexpr int LineLimit = 512;

// False when the path does not fit a socket address: the program then runs without the channel.
bool AddressOf(const QString &channel, sockaddr_un &address)
{
    const QByteArray path = QFile::encodeName(channel);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

bool WaitFor(int descriptor, short events, const QDeadlineTimer &deadline)
{
    pollfd one{descriptor, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&one, 1, int(qMax<qint64>(0, deadline.remainingTime())));
    } while (ready < 0 && errno == EINTR);
    return ready == 1 && (one.revents & events);
}

// One line (a kind letter and a display), read within the deadline.
std::optional<QByteArray> ReadLine(int descriptor, const QDeadlineTimer &deadline)
{
    QByteArray line;
    while (line.size() < LineLimit && WaitFor(descriptor, POLLIN, deadline)) {
        char c = 0;
        if (::recv(descriptor, &c, 1, 0) != 1) {
            return std::nullopt;
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    return std::nullopt;
}

bool SendLine(int descriptor, char kind, const QString &display)
{
    const QByteArray line = kind + display.toUtf8() + '\n';
    return ::send(descriptor, line.constData(), size_t(line.size()), MSG_NOSIGNAL) == line.size();
}

// One exchange: the request written, the answer read, within the deadline.
std::optional<ShowAnswer> AskOnce(const sockaddr_un &address, const QString &display,
                                  const QDeadlineTimer &deadline)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return std::nullopt;
    }
    std::optional<ShowAnswer> answer;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
        SendLine(socket, Request, display)) {
        if (const std::optional<QByteArray> line = ReadLine(socket, deadline); line && !line->isEmpty()) {
            ShowAnswer told;
            told.kind = line->at(0) == Shown ? ShowAnswer::Kind::Shown : ShowAnswer::Kind::AnotherDisplay;
            told.display = QString::fromUtf8(line->mid(1));
            answer = told;
        }
    }
    ::close(socket);
    return answer;
}

} // namespace

ShowRequestListener::ShowRequestListener(const QString &channel, const QString &display,
                                         std::function<void()> show, QObject *parent)
    : QObject(parent), m_channel(channel), m_display(display), m_show(std::move(show))
{
    sockaddr_un address;
    if (!AddressOf(channel, address)) {
        return;
    }
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_socket < 0) {
        return;
    }
    // The caller holds the lock of this channel: a socket file left there is a dead copy's.
    ::unlink(address.sun_path);
    const mode_t mask = ::umask(0077);
    const bool bound = ::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(m_socket, 4) != 0) {
        ::close(m_socket);
        m_socket = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShowRequestListener::answer);
}

ShowRequestListener::~ShowRequestListener()
{
    if (m_socket < 0) {
        return;
    }
    delete m_notifier;
    ::close(m_socket);
    ::unlink(QFile::encodeName(m_channel).constData());
}

void ShowRequestListener::answer()
{
    const int peer = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) {
        return;
    }
    // A peer that connects and says nothing must not hold the program: a short wait only.
    const std::optional<QByteArray> line = ReadLine(peer, QDeadlineTimer(1000));
    if (line && line->startsWith(Request)) {
        const bool here = QString::fromUtf8(line->mid(1)) == m_display;
        if (here && m_show) {
            m_show();
        }
        SendLine(peer, here ? Shown : Elsewhere, m_display);
    }
    ::close(peer);
}

// The running copy binds its channel just after it takes the lock: a start in between tries again.
ShowAnswer RequestShow(const QString &channel, const QString &display, int timeoutMs)
{
    sockaddr_un address;
    if (!AddressOf(channel, address)) {
        return {};
    }
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (const std::optional<ShowAnswer> answer = AskOnce(address, display, deadline)) {
            return *answer;
        }
        QThread::msleep(50);
    }
    return {};
}

} // namespace lumora
