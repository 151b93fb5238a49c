#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace lumora {

// Windows-1252, the code page of the menu files, done by hand: Qt 6.4 converts it only when
// built with ICU. The five bytes that 1252 leaves undefined map to the same code points and back.
QString DecodeWindows1252(QByteArrayView bytes);
QByteArray EncodeWindows1252(const QString &text); // a character 1252 cannot hold becomes "?"

} // namespace lumora
