#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace lumora {

// What the [autorun] section of a medium's autorun.inf says, as written (keys in any letter case).
struct AutorunInf {
    QString open;     // the command line Windows runs: a program path below the root, then arguments
    QString icon;     // the icon file, perhaps followed by ",N"
    QString label;    // the name Windows shows for the medium
    int openLine = 0; // the line of open=, from 1
};

AutorunInf ParseAutorunInf(const QByteArray &bytes);

// The program that an open= line starts, as Windows finds it: the text in quotes that it begins
// with; unquoted, the first run of its words up to a space that `isProgram` takes (Windows tries
// "My", then "My Menu\lumorun.exe"), else its first word. The path as written, "\" and all.
QString AutorunProgram(const QString &open, const std::function<bool(const QString &)> &isProgram = {});

// The program an open= line starts on the medium at `root`.
struct AutorunStart {
    QString program; // as written, "\" between folders
    QString native;  // the file of the medium, in whatever letter case; empty when not there
};
AutorunStart FindAutorunProgram(const QString &root, const QString &open);

// The open= value that starts `program`, a DOS path below the medium's root: in quotes when it
// holds a space, so that Windows takes it whole.
QString AutorunOpenValue(const QString &program);

} // namespace lumora
