#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace lumora {

// The names a folder holds (every entry, hidden ones too, sorted by name), as a lookup without
// regard to letter case reads them. This one lists the folder on each call; a check of a whole
// medium keeps each listing for its run.
class FolderNames {
  public:
    virtual ~FolderNames() = default;
    virtual QStringList of(const QString &folder) const;
};

// The folder names read from the disk on each call.
const FolderNames &DiskFolderNames();

// Where the running program lies, in native form and in the DOS form that menus speak.
// The medium is a drive (D: unless LUMORA_DRIVE says otherwise, C: when the medium root is /);
// its root is the nearest ancestor holding autorun.inf, else the root of the mounted volume.
class ProgramLocation {
  public:
    // The executable's directory, or LUMORA_PROGRAM_DIR when set.
    static ProgramLocation FromEnvironment();
    // A program directory found otherwise (the editor's), with the drive LUMORA_DRIVE names.
    static ProgramLocation ForProgramDirectory(const QString &nativeDirectory);
    // A given native directory (tests, lumotool); the medium root and drive are found as above.
    static ProgramLocation ForDirectory(const QString &nativeDirectory);
    static ProgramLocation ForDirectory(const QString &nativeDirectory, const QString &mediumRoot,
                                        QChar drive);

    QString nativeDirectory() const { return m_directory; }
    QString mediumRoot() const { return m_root; }
    QChar drive() const { return m_drive; }

    // "D:\menu" for /media/cd/menu with root /media/cd; "D:\" for the root itself.
    QString dosDirectory() const;
    // The DOS path of a file the menus name: the program directory + "\" + name.
    QString dosPathOf(const QString &name) const;
    // False when a folder name below the medium root holds a backslash: the DOS form would
    // split there, and would name another folder.
    bool hasDosForm() const;
    // The native path of a DOS path, each component looked up without regard to letter case.
    // Components that do not exist keep their spelling; another drive gives an empty string.
    QString nativePath(const QString &dosPath, const FolderNames &names = DiskFolderNames()) const;
    // The file test: a regular file exists at that DOS path (case-insensitive lookup).
    bool fileExists(const QString &dosPath) const;

  private:
    QString m_directory;
    QString m_root;
    QChar m_drive = QLatin1Char('D');
};

// True when `directory` holds a start-up information file (autorun.inf, any letter case).
bool HoldsStartupInfo(const QString &directory);

// Finds `relative` (components separated by "/") below `base`, ignoring letter case where the
// exact spelling does not exist. Returns the native path, or an empty string when a component
// is missing.
QString FindCaseInsensitive(const QString &base, const QString &relative,
                            const FolderNames &names = DiskFolderNames());

} // namespace lumora
