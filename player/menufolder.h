#pragma once

#include "core/geometry.h"
#include "platform/messages.h"
#include "platform/programlocation.h"

#include <QDateTime>
#include <QImage>

#include <optional>
#include <string>

namespace lumora {

// The program directory as the core's menu loader sees it on this side: its files, found without
// regard to letter case, and the backgrounds decoded from them. What the window does with a
// message, a sound or a new picture is left to the one that shows it.
class MenuFolder {
  public:
    explicit MenuFolder(const ProgramLocation &location) : m_location(location) {}

    bool fileExists(const std::u16string &path);
    bool readFile(const std::u16string &path, std::string &bytes);
    // Decodes the bitmap into background(); false when it cannot be decoded.
    bool decodeBackground(const std::u16string &path, Size &pixels);

    // The picture of the menu loaded last; null until one has been decoded.
    const QImage &background() const { return m_background; }

  private:
    QImage bitmap(const QString &nativePath);

    ProgramLocation m_location;
    QImage m_background;
    struct BitmapStamp {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const BitmapStamp &) const = default;
    };
    BitmapStamp m_bitmapStamp; // of the file m_background was decoded from
};

// Why the player cannot run from its directory: the root of a drive, or a folder whose name holds
// a backslash (legal here, but no DOS path can name it). Nothing when it can.
std::optional<Message> ProgramDirectoryRefusal(const ProgramLocation &location);

} // namespace lumora
