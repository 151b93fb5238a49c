#include "platform/showrequest.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumora {

namespace {

constexpr char Request = 'S';
constexpr char Shown = 'K';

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

// One exchange: the request written, the answer read, within the deadline.
bool AskOnce(const sockaddr_un &address, const QDeadlineTimer &deadline)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    bool shown = false;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
        ::send(socket, &Request, 1, MSG_NOSIGNAL) == 1 && WaitFor(socket, POLLIN, deadline)) {
        char answer = 0;
        shown = ::recv(socket, &answer, 1, 0) == 1 && answer == Shown;
    }
    ::close(socket);
    return shown;
}

} // namespace

ShowRequestListener::ShowRequestListener(const QString &channel, std::function<void()> show, QObject *parent)
    : QObject(parent), m_channel(channel), m_show(std::move(show))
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
    char request = 0;
    if (WaitFor(peer, POLLIN, QDeadlineTimer(1000)) && ::recv(peer, &request, 1, 0) == 1 &&
        request == Request) {
        if (m_show) {
            m_show();
        }
        ::send(peer, &Shown, 1, MSG_NOSIGNAL);
    }
    ::close(peer);
}

// The running copy binds its channel just after it takes the lock: a start in between tries again.
bool RequestShow(const QString &channel, int timeoutMs)
{
    sockaddr_un address;
    if (!AddressOf(channel, address)) {
        return false;
    }
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (AskOnce(address, deadline)) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace lumora
