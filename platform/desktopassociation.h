#pragma once

#include <QString>

namespace lumora {

// The freedesktop association mechanism (xdg-mime, xdg-open), asked through argument lists only.
// Every query gives up after a few seconds, so a stuck helper cannot hang the caller.
class DesktopAssociation {
  public:
    // "text/plain" for a text file; empty when the type cannot be told.
    static QString mimeTypeOf(const QString &nativePath);
    // The desktop file of the default application for a MIME type, or empty when there is none.
    static QString defaultApplicationFor(const QString &mimeType);
    // Hands a native path or an address to the associated application without waiting for it.
    static bool open(const QString &target, const QString &workingDirectory);
};

} // namespace lumora
