#pragma once

// Files for tests: whole files read and written in one call, the fixtures under tests/data.

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

namespace lumora::test {

QByteArray FileBytes(const QString &path); // empty when the file cannot be read
bool WriteFile(const QString &path, const QByteArray &bytes);
// A BMP of one colour, as the media hold their backgrounds.
bool WriteBitmap(const QString &path, QSize size, QColor colour);
// The files (not the folders) of one folder into another that exists.
bool CopyFolder(const QString &from, const QString &to);
QString TestData(const QString &relativePath); // a file or folder under tests/data

} // namespace lumora::test
