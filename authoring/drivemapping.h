#pragma once

#include "platform/messages.h"
#include "platform/programlocation.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

namespace lumora {

// Where the root of the medium being authored was found.
enum class MediumRootFrom {
    StartupInformation, // the nearest folder holding autorun.inf
    ProgramParent,      // no autorun.inf above: the folder above the program directory
    Author,             // chosen by the author
};

// The drives an author picks folders from, and folders in the DOS form that menus speak.
// C: is the root file system; the medium being authored is one more drive (D:, or LUMORA_DRIVE)
// whose root is the medium root: the nearest folder holding autorun.inf, else the folder above the
// program directory (a medium whose autorun.inf is not written yet), else the author's choice.
// Every folder is shown and returned in DOS form ("D:\install", "C:\home\ann\pics"), so the string
// rules on commands (dropping the drive, putting "C:" in front) work on it unchanged.
class DriveMapping {
  public:
    // The medium root as `location` gives it.
    explicit DriveMapping(const ProgramLocation &location);
    // For the program directory, the medium's drive letter taken from LUMORA_DRIVE when set.
    static DriveMapping ForProgramDirectory(const QString &nativeDirectory);

    // "C:" and, unless the medium root is the root file system, the medium's drive ("D:"), in
    // letter order.
    QStringList drives() const;
    // Whether autorun.inf marks the medium root.
    bool onMedium() const { return m_rootFrom == MediumRootFrom::StartupInformation; }
    QChar mediumDrive() const { return m_location.drive(); }
    // The medium root, native, and where it came from.
    QString mediumRoot() const { return m_location.mediumRoot(); }
    MediumRootFrom mediumRootFrom() const { return m_rootFrom; }
    // The author's choice of the medium root: a folder above the program directory (the player
    // refuses to run from the root itself). False, and in `whyNot` the reason, for another folder.
    bool chooseMediumRoot(const QString &nativeRoot, QString *whyNot = nullptr);
    // Whether a DOS path lies on the medium's drive, below the medium root.
    bool onMediumDrive(const QString &dosPath) const;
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

    // Where a typed or pasted path leads: a native path ("/home/ann/pics", "~/pics",
    // "file:///home/ann/pics/a.bmp") or a DOS one ("D:\install\setup.exe", "\install" on the
    // medium). A folder gives itself; a file gives its folder and its name.
    struct TypedPlace {
        bool found = false;
        QString folder;   // DOS form
        QString fileName; // empty for a folder
    };
    TypedPlace typedPlace(const QString &typed) const;

  private:
    DriveMapping(const ProgramLocation &location, MediumRootFrom from);
    bool hasMediumDrive() const;
    QString nativeOfTyped(const QString &typed) const;

    ProgramLocation m_location;
    MediumRootFrom m_rootFrom = MediumRootFrom::StartupInformation;
    QHash<QChar, QString> m_current;
};

// "Device unavailable." titled "Device didn't respond!", with the critical-stop icon.
Message DeviceUnavailableMessage();

} // namespace lumora
