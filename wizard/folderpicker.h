#pragma once

#include "authoring/drivemapping.h"
#include "wizard/pathline.h"

#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace lumora {
class MessageService;
}

namespace lumora::wizard {

// The linked lists a file is picked from: the path line above them, a name box over a file list,
// a drive list over a directory list. The background stage and the file locator both show it;
// each places its controls itself. Folders are kept in DOS form; a drive that does not answer is
// told and the lists go back to C:; the directory list shows the open folder's ancestors from the
// root down, then its sub-folders.
class FolderPicker : public QObject {
    Q_OBJECT
  public:
    struct Look {
        QString pathTitle;       // the title of the path line's file dialog
        PathLine::Browse browse; // what the path line's button asks for
        QString nameCaption;     // the accessible names of the name box and the file list
        QString filesCaption;
        bool lowerCaseDrives = false; // the drive list shows "c:" rather than "C:"
        bool pathFirst = true;        // the path line comes before the lists when tabbing
    };

    // The controls are made children of `parent`, in tab order, the drive list filled.
    FolderPicker(QWidget *parent, DriveMapping &drives, MessageService &messages, const Look &look);

    PathLine *pathLine() const { return m_path; }
    QLineEdit *nameBox() const { return m_name; }
    QListWidget *files() const { return m_files; }
    QComboBox *driveList() const { return m_driveList; }
    QListWidget *directories() const { return m_directories; }

    // The files listed: "*.*" lists the programs without an extension too.
    void setPattern(const QString &pattern) { m_pattern = pattern; }
    void fillDriveList();

    // The folder the lists show, in DOS form.
    QString directory() const { return m_directory; }
    void openDirectory(const QString &dosDirectory);
    // Picks a drive ("D:" or "d:") as the drive list does.
    void chooseDrive(const QString &drive);
    // A path typed or pasted into the path line (its owner hands it on): the lists move to its folder, and a
    // file's name goes into the name box, spelt as listed. Where it leads, `found` false (and said) for
    // nowhere.
    DriveMapping::TypedPlace enterPath(const QString &typed);
    // Makes a file of the list current and puts its name into the name box.
    void selectFile(int row);

  private:
    void makePathLine(QWidget *parent, const Look &look);
    void showDrive(QChar drive);
    void fillDirectoryList();
    void fillFileList();

    DriveMapping &m_drives;
    MessageService &m_messages;
    bool m_lowerCaseDrives;
    QString m_pattern = QStringLiteral("*.*");
    QString m_directory;
    PathLine *m_path = nullptr;
    QLineEdit *m_name = nullptr;
    QListWidget *m_files = nullptr;
    QComboBox *m_driveList = nullptr;
    QListWidget *m_directories = nullptr;
};

} // namespace lumora::wizard
