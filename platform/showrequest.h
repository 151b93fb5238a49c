#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace lumora {

// A later start of a program asks the running copy to show its windows: a local socket at the
// channel its SingleInstance names, reachable only by the user (the runtime directory is theirs).
// Each side names its display (DisplayIdentity): windows on another display cannot be brought
// in front of the one who asks, so the running copy only says where it is.

// The running copy's side: while it lives, each request from its own display runs `show`; every
// request is answered.
class ShowRequestListener : public QObject {
    Q_OBJECT
  public:
    ShowRequestListener(const QString &channel, const QString &display, std::function<void()> show,
                        QObject *parent = nullptr);
    ~ShowRequestListener() override;
    ShowRequestListener(const ShowRequestListener &) = delete;
    ShowRequestListener &operator=(const ShowRequestListener &) = delete;
    bool listening() const { return m_socket >= 0; }

  private:
    void answer();

    QString m_channel;
    QString m_display;
    std::function<void()> m_show;
    int m_socket = -1;
    QSocketNotifier *m_notifier = nullptr;
};

// The later start's side.
struct ShowAnswer {
    enum class Kind {
        Shown,          // the running copy showed its windows
        AnotherDisplay, // it runs on `display`
        None,           // no answer within the time
    };
    Kind kind = Kind::None;
    QString display;
};
ShowAnswer RequestShow(const QString &channel, const QString &display, int timeoutMs);

} // namespace lumora
