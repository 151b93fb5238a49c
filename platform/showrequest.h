#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace lumora {

// A later start of a program asks the running copy to show its windows: a local socket at the
// channel its SingleInstance names, reachable only by the user (the runtime directory is theirs).

// The running copy's side: while it lives, each request runs `show` and is then answered.
class ShowRequestListener : public QObject {
    Q_OBJECT
  public:
    ShowRequestListener(const QString &channel, std::function<void()> show, QObject *parent = nullptr);
    ~ShowRequestListener() override;
    ShowRequestListener(const ShowRequestListener &) = delete;
    ShowRequestListener &operator=(const ShowRequestListener &) = delete;
    bool listening() const { return m_socket >= 0; }

  private:
    void answer();

    QString m_channel;
    std::function<void()> m_show;
    int m_socket = -1;
    QSocketNotifier *m_notifier = nullptr;
};

// The later start's side: true when the running copy showed its windows within `timeoutMs`.
bool RequestShow(const QString &channel, int timeoutMs);

} // namespace lumora
