#pragma once

#include "authoring/windowsbitmap.h"
#include "core/geometry.h"
#include "platform/programlocation.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace lumora {

// What the players make of one background file.
struct BackgroundVerdict {
    std::optional<Size> decoded; // its size in pixels when the Linux player decodes it
    WindowsBitmapVerdict windows;
};

// The medium as one check run reads it. Many menus share their folders and their background, so
// each folder is listed once and each file is read and judged once for the whole run, however
// many menus and buttons name it. The files are taken not to change during the run.
class MediumFiles : public FolderNames {
  public:
    // `disk`: where the listings come from (it must outlive this).
    explicit MediumFiles(const FolderNames &disk = DiskFolderNames()) : m_disk(disk) {}

    QStringList of(const QString &folder) const override;
    BackgroundVerdict background(const QString &nativePath);
    // The bytes of a menu file as `readFile` gives them, read on the first call for that path.
    std::optional<std::string> menuBytes(const QString &nativePath,
                                         const std::function<std::optional<std::string>()> &readFile);

  private:
    const FolderNames &m_disk;
    mutable QHash<QString, QStringList> m_listings;
    QHash<QString, BackgroundVerdict> m_backgrounds;
    QHash<QString, std::optional<std::string>> m_menus;
};

} // namespace lumora
