#pragma once

#include <QString>

namespace lumora {

// One running copy of a program. The lock is the kernel's, on a file of the user's runtime
// directory: it goes with the process however that ends, and a crash leaves nothing stale.
class SingleInstance {
  public:
    // One copy per program and program directory, per user (the player).
    SingleInstance(const QString &programName, const QString &programDirectory);
    // One copy per program on one display, per user (the editor): a copy left running on one
    // display keeps no start on another from showing its windows.
    struct OnDisplay {
        QString display; // as DisplayIdentity gives it
    };
    SingleInstance(const QString &programName, const OnDisplay &display);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;
    bool isFirst() const { return m_first; }

  private:
    void lock(const QString &fileName);

    int m_descriptor = -1;
    bool m_first = false;
};

// The display a program's windows go to, as one text: "x11:HOST:N" for an X display (":1",
// ":1.0" and "unix:1" are one display, "localhost:10" a forwarded one), "wayland:NAME", or the
// platform's own name where it has no displays to tell apart ("offscreen").
QString DisplayIdentity(const QString &platformName, const QString &x11Display,
                        const QString &waylandDisplay);
// The same for this process's QGuiApplication and environment.
QString DisplayIdentity();

} // namespace lumora
