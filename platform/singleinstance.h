#pragma once

#include <QString>

namespace lumora {

// One running copy of a program. The lock is the kernel's, on a file of the user's runtime
// directory: it goes with the process however that ends, and a crash leaves nothing stale.
class SingleInstance {
  public:
    // One copy per program and program directory, per user (the player).
    SingleInstance(const QString &programName, const QString &programDirectory);
    // One copy per program and file, per user (the editor, one per menu file): the file's
    // folder reached through a link, or the name in another letter case of a file that is
    // there, is the same file.
    struct ForFile {
        QString path;
    };
    SingleInstance(const QString &programName, const ForFile &file);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;
    bool isFirst() const { return m_first; }
    // Where the first copy listens for a later start's request to show its windows
    // (showrequest.h): the same for every copy of the same lock.
    QString requestChannel() const { return m_channel; }

  private:
    void lock(const QString &fileName);

    int m_descriptor = -1;
    bool m_first = false;
    QString m_channel;
};

// The identity of a file for a lock: the canonical path of its folder and the name the folder
// holds it under (in any letter case), or the name given when the folder holds no such file.
QString FileIdentity(const QString &path);

// The display a program's windows go to, as one text: "x11:HOST:N" for an X display (":1",
// ":1.0" and "unix:1" are one display, "localhost:10" a forwarded one), "wayland:NAME", or the
// platform's own name where it has no displays to tell apart ("offscreen").
QString DisplayIdentity(const QString &platformName, const QString &x11Display,
                        const QString &waylandDisplay);
// The same for this process's QGuiApplication and environment.
QString DisplayIdentity();

} // namespace lumora
