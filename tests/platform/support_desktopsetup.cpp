/*
 * Builds a throwaway desktop environment and reads back what its handler script was called with.
 * create() must succeed first: it writes the files and then points this process's environment at
 * them, which programs started later inherit. Each run of a recorder script appends to one log,
 * which the logged...() methods filter by line prefix until clearLog() removes it.
 */
#include "support_desktopsetup.h"

#include <QDir>
#include <QFile>

namespace {

// False also when fewer bytes were taken than the text has in UTF-8.
bool WriteText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Makes a path one shell word. A quote inside has to close the quoting, add an escaped quote and
// open it again: it's becomes 'it'\''s'.
QString Quoted(const QString &path)
{
    QString quoted = path;
    quoted.replace(QLatin1String("'"), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

bool DesktopSetup::create(const QStringList &handledTypes)
{
    if (!m_dir.isValid()) {
        return false;
    }
    const QString handler = path(QStringLiteral("handler.sh"));
    QString defaults = QStringLiteral("[Default Applications]\n");
    for (const QString &type : handledTypes) {
        // The name must match the desktop file written below into data/applications, or the
        // association leads nowhere.
        defaults += type + QStringLiteral("=lumora-log.desktop\n");
    }
    // Only %1 is filled in by arg(); %u stays for the opener, which puts the address there.
    const QString desktopFile = QStringLiteral("[Desktop Entry]\nType=Application\nName=Log\n"
                                               "NoDisplay=true\nExec=%1 %u\n")
                                    .arg(handler);
    // The order matters: the folders come before the files and the link inside them, and the first
    // failure stops the rest.
    const bool written =
        QDir().mkpath(path(QStringLiteral("data/applications"))) &&
        QDir().mkpath(path(QStringLiteral("config"))) && QDir().mkpath(path(QStringLiteral("system"))) &&
        QDir().mkpath(path(QStringLiteral("home"))) &&
        QFile::link(QStringLiteral("/usr/share/mime"), path(QStringLiteral("system/mime"))) &&
        writeRecorder(handler) &&
        WriteText(path(QStringLiteral("data/applications/lumora-log.desktop")), desktopFile) &&
        WriteText(path(QStringLiteral("config/mimeapps.list")), defaults);
    if (!written) {
        return false;
    }
    // Reached only when all files exist, so a failed setup leaves the environment as it was.
    qputenv("HOME", path(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", "");
    // Holds just the link to the shared MIME database: types are still recognised, but installed
    // applications stay out of sight.
    qputenv("XDG_DATA_DIRS", path(QStringLiteral("system")).toLocal8Bit());
    qputenv("XDG_CURRENT_DESKTOP", "X-Generic");
    qunsetenv("BROWSER");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("DISPLAY", ":0"); // xdg-open consults the associations only on a display
    }
    return true;
}

bool DesktopSetup::writeRecorder(const QString &nativePath) const
{
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "{ printf 'pwd:%s\\n' \"$(pwd)\"\n"
                                          "  for a in \"$@\"; do printf 'arg:%s\\n' \"$a\"; done; } >> %1\n")
                               .arg(Quoted(logPath()));
    // The file has to exist before it can be made executable.
    return WriteText(nativePath, script) &&
           QFile::setPermissions(nativePath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadGroup | QFile::ExeGroup);
}

void DesktopSetup::clearLog() const
{
    QFile::remove(logPath());
}

// No log means that no recorder has run, and gives an empty list. The prefix is cut off, so an
// empty argument, logged as a bare "arg:", still counts as an entry.
QStringList DesktopSetup::loggedLines(const QString &prefix) const
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList lines;
    const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : all) {
        if (line.startsWith(prefix)) {
            lines.append(line.mid(prefix.size()));
        }
    }
    return lines;
}

// Holds the arguments of all runs since the last clearLog(), one after the other.
QStringList DesktopSetup::loggedArguments() const
{
    return loggedLines(QStringLiteral("arg:"));
}

QString DesktopSetup::loggedWorkingDirectory() const
{
    // The first run's folder, or an empty string when nothing was logged.
    return loggedLines(QStringLiteral("pwd:")).value(0);
}
