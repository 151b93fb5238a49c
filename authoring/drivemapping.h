#pragma once

#include "platform/messages.h"
#include "platform/programlocation.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

namespace lumora {

// The drives an author picks folders from, and folders in the DOS form that menus speak.
// C: is the root file system; when the program directory lies on a medium (an ancestor holds
// autorun.inf), the medium is one more drive (D:, or LUMORA_DRIVE) whose root is the medium root.
// Every folder is shown and returned in DOS form ("D:\install", "C:\home\ann\pics"), so the string
// rules on commands (dropping the drive, putting "C:" in front) work on it unchanged.
class DriveMapping {
  public:
    explicit DriveMapping(const ProgramLocation &location);
    // For the program directory, the medium's drive letter taken from LUMORA_DRIVE when set.
    static DriveMapping ForProgramDirectory(const QString &nativeDirectory);

    // "C:" and, on a medium, its drive ("D:"), in letter order.
    QStringList drives() const;
    bool onMedium() const { return m_onMedium; }
    QChar mediumDrive() const { return m_location.drive(); }
    // The drive the program directory lies on.
    QChar programDrive() const;
    // The program directory in DOS form.
    QString programDirectory() const;

    // The DOS form of a native folder: on the medium's drive below the medium root, else on C:.
    // Empty when a folder name holds a backslash (the DOS form would name another folder).
    QString dosPath(const QString &nativePath) const;
    // The native folder or file of a DOS path, each name looked up without regard to letter case;
    // empty for a drive that is not in the list.
    QString nativePath(const QString &dosPath) const;

    // The sub-folders of a DOS folder that have a DOS form (no backslash in the name), in the
    // order a listing is shown.
    QStringList subfolders(const QString &dosPath) const;
    // "D:\a" + "b" is "D:\a\b"; "D:\" + "b" is "D:\b".
    static QString Joined(const QString &dosFolder, const QString &name);
    // "X:\" for a drive.
    static QString RootOf(QChar drive);
    // The drive letter of a DOS path or of a drive list entry ("d:", "D:\x"); a null QChar if none.
    static QChar DriveOf(const QString &dosPath);
    // Whether the drive's root can be listed; a drive that vanished does not answer.
    bool answers(QChar drive) const;

    // The folder a drive shows when it is picked: the last one shown on it, else the program
    // directory on its drive, else its root.
    QString currentDirectory(QChar drive) const;
    void setCurrentDirectory(const QString &dosPath);

  private:
    ProgramLocation m_location;
    bool m_onMedium = false;
    QHash<QChar, QString> m_current;
};

// "Device unavailable." titled "Device didn't respond!", with the critical-stop icon.
Message DeviceUnavailableMessage();

} // namespace lumora
