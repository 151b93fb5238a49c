/*
 * Keeps a path line, a name box, a file list, a drive list and a directory list in step with one
 * open folder held in DOS form. A chosen drive, an activated directory and a typed path that is
 * found end in openDirectory, which stores the folder, tells the drive mapping and refills the
 * lists from it. The constructor fills just the drive list, so the owner has to open a folder
 * before the others show anything. A new pattern shows at the next openDirectory, because setting
 * it refills nothing.
 */
#include "wizard/folderpicker.h"

#include "platform/directorylisting.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace lumora::wizard {

namespace {

// Each entry of the directory list keeps the DOS folder it opens.
constexpr int DirectoryRole = Qt::UserRole;

} // namespace

FolderPicker::FolderPicker(QWidget *parent, DriveMapping &drives, MessageService &messages, const Look &look)
    : QObject(parent), m_drives(drives), m_messages(messages), m_lowerCaseDrives(look.lowerCaseDrives)
{
    if (look.pathFirst)
        makePathLine(parent, look);
    m_name = new QLineEdit(parent);
    m_name->setObjectName(QStringLiteral("Text1"));
    m_name->setAccessibleName(look.nameCaption);
    m_files = new QListWidget(parent);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setAccessibleName(look.filesCaption);
    m_driveList = new QComboBox(parent);
    m_driveList->setObjectName(QStringLiteral("Drive1"));
    m_driveList->setAccessibleName(QStringLiteral("Drive"));
    // Tabbing follows the order in which the controls are made, so the path line made here falls
    // between the drive list and the directory list.
    if (!look.pathFirst)
        makePathLine(parent, look);
    m_directories = new QListWidget(parent);
    m_directories->setObjectName(QStringLiteral("Dir1"));
    m_directories->setAccessibleName(QStringLiteral("Directory"));
    fillDriveList();

    // QComboBox sends activated for the user's own choice, not for setCurrentIndex, so showDrive
    // does not lead back into chooseDrive.
    connect(m_driveList, &QComboBox::activated, this,
            [this](int index) { chooseDrive(m_driveList->itemText(index)); });
    connect(m_directories, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        if (item)
            openDirectory(item->data(DirectoryRole).toString());
    });
    connect(m_files, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { selectFile(m_files->row(item)); });
    // The row is -1 when the list has no current file, as after clearing. The focus test keeps row
    // changes made while the user is elsewhere from overwriting the name box.
    connect(m_files, &QListWidget::currentRowChanged, this, [this](int row) {
        // Moving through the list with the keys picks as a click does.
        if (row >= 0 && m_files->hasFocus())
            selectFile(row);
    });
}

void FolderPicker::makePathLine(QWidget *parent, const Look &look)
{
    m_path = new PathLine(look.browse, look.pathTitle, parent);
}

void FolderPicker::fillDriveList()
{
    // Clearing and refilling move the current index; whoever listens to the box is not to take
    // that for a choice.
    const QSignalBlocker blocker(m_driveList);
    m_driveList->clear();
    for (const QString &drive : m_drives.drives())
        m_driveList->addItem(m_lowerCaseDrives ? drive.toLower() : drive);
}

void FolderPicker::chooseDrive(const QString &drive)
{
    const QChar letter = DriveMapping::DriveOf(drive);
    if (letter.isNull() || !m_drives.answers(letter)) {
        m_messages.show(DeviceUnavailableMessage());
        showDrive(QLatin1Char('C'));
        openDirectory(m_drives.currentDirectory(QLatin1Char('C')));
        return;
    }
    openDirectory(m_drives.currentDirectory(letter));
}

void FolderPicker::showDrive(QChar drive)
{
    const QSignalBlocker blocker(m_driveList);
    // The match ignores case, so 'C' also finds "c:" in a lower-case list. A drive that is not
    // listed leaves the box as it was.
    const int index = m_driveList->findText(QString(drive) + u':', Qt::MatchFixedString);
    if (index >= 0)
        m_driveList->setCurrentIndex(index);
}

void FolderPicker::openDirectory(const QString &dosDirectory)
{
    // The folder is stored first because both fill methods read m_directory. The name box is left
    // alone, so a name typed earlier survives a change of folder.
    m_directory = dosDirectory;
    m_drives.setCurrentDirectory(dosDirectory);
    showDrive(DriveMapping::DriveOf(dosDirectory));
    m_path->showFolder(m_drives.nativePath(dosDirectory));
    fillDirectoryList();
    fillFileList();
}

DriveMapping::TypedPlace FolderPicker::enterPath(const QString &typed)
{
    const DriveMapping::TypedPlace place = m_drives.typedPlace(typed);
    if (!place.found) {
        m_messages.show(PathNotFoundMessage(typed));
        return place;
    }
    openDirectory(place.folder);
    if (place.fileName.isEmpty())
        return place;
    // The match ignores case: typing "readme.txt" where "README.TXT" is listed selects that entry
    // and takes its spelling. A name the pattern keeps out of the list still reaches the name box,
    // as typed.
    const QList<QListWidgetItem *> listed = m_files->findItems(place.fileName, Qt::MatchFixedString);
    if (!listed.isEmpty()) {
        selectFile(m_files->row(listed.first()));
    } else {
        m_name->setText(place.fileName);
    }
    return place;
}

void FolderPicker::selectFile(int row)
{
    // Without the blocker setCurrentRow would send currentRowChanged, whose handler calls this
    // method again while the list has the focus. The row must belong to an existing item, since
    // its text is read unchecked.
    const QSignalBlocker blocker(m_files);
    m_files->setCurrentRow(row);
    m_name->setText(m_files->item(row)->text());
}

// "D:\a\b" lists "D:\", "  a", "    b", then b's sub-folders one step further in.
void FolderPicker::fillDirectoryList()
{
    m_directories->clear();
    const QChar drive = DriveMapping::DriveOf(m_directory);
    if (drive.isNull())
        return;
    QString path = DriveMapping::RootOf(drive);
    // mid(3) drops the drive, colon and backslash: "D:\a\b" gives "a" and "b", and a bare root
    // gives no parts.
    const QStringList parts = m_directory.mid(3).split(u'\\', Qt::SkipEmptyParts);
    int depth = 0;
    auto add = [this](const QString &text, const QString &directory, int indent) {
        auto *item = new QListWidgetItem(QString(indent * 2, u' ') + text, m_directories);
        item->setData(DirectoryRole, directory);
        return item;
    };
    // `open` moves along with the path and ends on the open folder's own entry. For "D:\a\b" the
    // root has depth 0, "a" 1 and "b" 2, which leaves depth at 3, six spaces, for the sub-folders.
    QListWidgetItem *open = add(path, path, depth++);
    for (const QString &part : parts) {
        path = DriveMapping::Joined(path, part);
        open = add(part, path, depth++);
    }
    for (const QString &name : m_drives.subfolders(m_directory))
        add(name, DriveMapping::Joined(m_directory, name), depth);
    m_directories->setCurrentItem(open);
}

void FolderPicker::fillFileList()
{
    m_files->clear();
    const QString native = m_drives.nativePath(m_directory);
    // A folder without a native path leaves the file list empty.
    if (native.isEmpty())
        return;
    const bool anyFile = m_pattern == QLatin1String("*.*");
    m_files->addItems(anyFile ? ListMatchingFilesAndPrograms(native, m_pattern)
                              : ListMatchingFiles(native, m_pattern));
}

} // namespace lumora::wizard
