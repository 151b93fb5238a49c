#pragma once

#include <QByteArray>
#include <QString>

namespace lumora {

// What the [autorun] section of a medium's autorun.inf says, as written (keys in any letter case).
struct AutorunInf {
    QString open;     // the command line Windows runs: a program path below the root, then arguments
    QString icon;     // the icon file, perhaps followed by ",N"
    QString label;    // the name Windows shows for the medium
    int openLine = 0; // the line of open=, from 1
};

AutorunInf ParseAutorunInf(const QByteArray &bytes);

// The program that an open= line starts: its first word, or the text in quotes that it begins with.
QString AutorunProgram(const QString &open);

} // namespace lumora
