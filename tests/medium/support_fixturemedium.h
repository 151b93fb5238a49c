#pragma once

#include "core/menudefinition.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

namespace lumora::testing {

// A small medium that checks clean: autorun.inf naming menu\lumorun.exe, a document, and two
// menus that lead to each other on one 200 x 150 background. A change function varies it
// before it is written.
struct FixtureMedium {
    QMap<QString, MenuDefinition> menus; // file name in menu/ -> menu
    QMap<QString, QByteArray> files;     // path below the root -> bytes
    QMap<QString, QString> links;        // path below the root -> where the link leads, as written
    QStringList fifos;                   // paths below the root
};

FixtureMedium CleanFixtureMedium();
// Writes the medium below `root`; false when a file cannot be written.
bool WriteFixtureMedium(const FixtureMedium &medium, const QString &root);

QByteArray BmpBytes(int width, int height);
QByteArray PngBytes(int width, int height);
// A PCM WAV of `seconds` of silence, 8 bits at 8 kHz.
QByteArray WavBytes(int seconds);

} // namespace lumora::testing
