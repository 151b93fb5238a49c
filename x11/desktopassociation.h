#pragma once

#include <string>

namespace lumora::x11 {

// The freedesktop association mechanism (xdg-mime, xdg-open), asked through argument lists only.
// Every query gives up after a few seconds, so a stuck helper cannot hang the player.

// "text/plain" for a text file; empty when the type cannot be told.
std::string MimeTypeOf(const std::string &nativePath);
// The desktop file of the default application for a MIME type, or empty when there is none.
std::string DefaultApplicationFor(const std::string &mimeType);
// Hands a native path or an address to the associated application without waiting for it.
bool OpenWithDesktop(const std::string &target, const std::string &workingDirectory);

} // namespace lumora::x11
