#pragma once

// The programs of the build run from a test: lumotool, with one time-out for every run.

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QStringList>

#include <functional>

namespace lumora::test {

// Long enough for a loaded machine running many tests at once; a run that takes it has hung.
constexpr int ToolTimeoutMs = 60000;

struct ToolRun {
    bool finished = false; // within the time-out, not killed by a signal
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun Lumotool(const QStringList &arguments);
// Runs `body` as an ordinary user, where read and write permissions hold: as root, in a child
// process as the user nobody, who is given `folder` and all below it. Answers what the body
// answers (0 when its expectations held), or 97 to 99 when the child could not be made so.
int AsOrdinaryUser(const QString &folder, const std::function<int()> &body);
// `lumotool render` of a menu at 15 twips per pixel on a 1024 x 768 screen; null on failure.
QImage PlayerRendering(const QString &menuPath, const QString &output);
// `lumotool dump` of a menu: the menu as the player reads it; empty on failure.
QJsonObject PlayerDump(const QString &menuPath);

} // namespace lumora::test
