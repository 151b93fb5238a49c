#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private freedesktop setup for the real xdg-mime and xdg-open: the environment of this
// process points at a temporary folder whose only application is a script that logs its working
// directory and arguments. Programs written with writeRecorder() log the same way.
class DesktopSetup {
  public:
    // Registers the logging handler for each MIME type (x-scheme-handler/... for addresses).
    bool create(const QStringList &handledTypes);
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    bool writeRecorder(const QString &nativePath) const;
    void clearLog() const;
    QStringList loggedArguments() const;
    QString loggedWorkingDirectory() const;

  private:
    QStringList loggedLines(const QString &prefix) const;
    QString logPath() const { return path(QStringLiteral("handler.log")); }

    QTemporaryDir m_dir;
};
