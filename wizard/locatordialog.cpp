#include "wizard/locatordialog.h"

#include "authoring/drivemapping.h"
#include "core/layout.h"
#include "platform/directorylisting.h"
#include "wizard/pathline.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

namespace lumora::wizard {

namespace {

// The window's inside, in twips; every control lies within it.
constexpr int WindowWidth = 5895;
constexpr int WindowHeight = 5535;
constexpr int FileListLeft = 120;
constexpr int DirectoryListRight = 3000 + 2775;
// The path line takes the row of the name box and the drive list; they and the lists below come
// one row lower, the lists as much shorter. The sub-menu's set-up lists the program directory
// only and has no path line.
constexpr int PathTop = 960;
constexpr int PathShift = 420;

// Entries of the directory list: the open folders from the root down, then the sub-folders.
constexpr int FolderPathRole = Qt::UserRole;

// "D:\a\b" → "D:\", "D:\a", "D:\a\b".
QStringList OpenFolders(const QString &dosPath)
{
    QStringList folders{DriveMapping::RootOf(DriveMapping::DriveOf(dosPath))};
    const QStringList names = dosPath.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString &name : names)
        folders.append(DriveMapping::Joined(folders.last(), name));
    return folders;
}

} // namespace

LocatorWindow::LocatorWindow(const LocatorRequest &request, DriveMapping &drives, MessageService &messages,
                             int twipp, QWidget *parent)
    : QDialog(parent), m_drives(drives), m_messages(messages), m_twipp(twipp)
{
    setObjectName(QStringLiteral("GetFile"));
    setWindowTitle(request.caption.isEmpty() ? QStringLiteral("File Location...") : request.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    if (parent)
        setWindowIcon(parent->windowIcon());
    setFixedSize(twips(0, 0, WindowWidth, WindowHeight).size());
    buildControls();
    m_instruction->setText(request.instruction);
    arrange(request);

    const QChar drive = m_drives.programDrive();
    {
        const QSignalBlocker quiet(m_driveList);
        m_driveList->setCurrentIndex(m_driveList->findText(QString(drive) + QLatin1Char(':')));
    }
    showDirectory(request.kind == LocatorKind::SubMenu ? m_drives.programDirectory()
                                                       : m_drives.currentDirectory(drive));

    if (const QScreen *screen =
            parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

QRect LocatorWindow::twips(int left, int top, int width, int height) const
{
    return QRect(qRound(double(left) / m_twipp), qRound(double(top) / m_twipp),
                 qRound(double(width) / m_twipp), qRound(double(height) / m_twipp));
}

void LocatorWindow::buildControls()
{
    m_instruction = new QLabel(this);
    m_instruction->setObjectName(QStringLiteral("Label1"));
    m_instruction->setWordWrap(true);
    m_instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_instruction->setGeometry(twips(120, 120, 5535, 615));

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Text1"));
    m_name->setAccessibleName(QStringLiteral("File Name"));

    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setAccessibleName(QStringLiteral("Files"));
    connect(m_files, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { m_name->setText(item->text()); });
    connect(m_files, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item)
            m_name->setText(item->text());
    });
    connect(m_files, &QListWidget::itemDoubleClicked, this, [this] { confirm(); });

    m_driveList = new QComboBox(this);
    m_driveList->setObjectName(QStringLiteral("Drive1"));
    m_driveList->setAccessibleName(QStringLiteral("Drive"));
    m_driveList->addItems(m_drives.drives());
    connect(m_driveList, &QComboBox::activated, this, &LocatorWindow::driveChosen);

    m_path = new PathLine(PathLine::Browse::File, windowTitle(), this);
    connect(m_path, &PathLine::entered, this, &LocatorWindow::enterPath);

    m_folders = new QListWidget(this);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_folders->setAccessibleName(QStringLiteral("Directory"));
    connect(m_folders, &QListWidget::itemActivated, this, &LocatorWindow::directoryActivated);

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    ok->setGeometry(twips(2760, 5040, 1455, 375));
    connect(ok, &QPushButton::clicked, this, &LocatorWindow::confirm);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setAutoDefault(false);
    cancel->setGeometry(twips(4320, 5040, 1455, 375));
    connect(cancel, &QPushButton::clicked, this, &LocatorWindow::reject);
}

// The three set-ups. The file list's bottom lines up with the directory list's.
void LocatorWindow::arrange(const LocatorRequest &request)
{
    const int shift = request.kind == LocatorKind::SubMenu ? 0 : PathShift;
    m_path->setGeometry(twips(FileListLeft, PathTop, DirectoryListRight - FileListLeft, 315));
    m_name->setGeometry(twips(120, 960 + shift, 2775, 315));
    m_files->setGeometry(twips(120, 1320 + shift + 3630 - 3570, 2775, 3570 - shift));
    m_driveList->setGeometry(twips(3000, 960 + shift, 2775, 315));
    m_folders->setGeometry(twips(3000, 1320 + shift, 2775, 3630 - shift));
    switch (request.kind) {
    case LocatorKind::File:
        break;
    case LocatorKind::Directory:
        m_name->hide();
        m_files->hide();
        m_path->setBrowse(PathLine::Browse::Folder);
        m_driveList->setGeometry(twips(FileListLeft, 960 + shift, DirectoryListRight - FileListLeft, 315));
        m_folders->setGeometry(
            twips(FileListLeft, 1320 + shift, DirectoryListRight - FileListLeft, 3630 - shift));
        break;
    case LocatorKind::SubMenu:
        m_driveList->hide();
        m_folders->hide();
        m_path->hide();
        m_pattern = QStringLiteral("LUMO*.INI");
        m_name->setGeometry(twips(120, 960, DirectoryListRight - FileListLeft, 315));
        m_files->setGeometry(twips(120, 1320 + 3630 - 3570, DirectoryListRight - FileListLeft, 3570));
        break;
    }
}

void LocatorWindow::showDirectory(const QString &dosPath)
{
    m_directory = dosPath;
    m_drives.setCurrentDirectory(dosPath);
    {
        const QSignalBlocker quiet(m_driveList);
        const int index = m_driveList->findText(dosPath.left(2), Qt::MatchFixedString);
        if (index >= 0)
            m_driveList->setCurrentIndex(index);
    }
    m_path->showFolder(m_drives.nativePath(dosPath));
    fillDirectoryList();
    fillFileList();
}

void LocatorWindow::enterPath(const QString &typed)
{
    const DriveMapping::TypedPlace place = m_drives.typedPlace(typed);
    if (!place.found) {
        m_messages.show(PathNotFoundMessage(typed));
        return;
    }
    showDirectory(place.folder);
    if (place.fileName.isEmpty())
        return;
    const QList<QListWidgetItem *> listed = m_files->findItems(place.fileName, Qt::MatchFixedString);
    if (!listed.isEmpty())
        m_files->setCurrentItem(listed.first());
    m_name->setText(place.fileName);
}

void LocatorWindow::chooseDrive(const QString &drive)
{
    const int index = m_driveList->findText(drive, Qt::MatchFixedString);
    if (index < 0)
        return;
    m_driveList->setCurrentIndex(index);
    driveChosen(index);
}

void LocatorWindow::fillDirectoryList()
{
    m_folders->clear();
    const QStringList open = OpenFolders(m_directory);
    for (int depth = 0; depth < open.size(); ++depth) {
        const QString &folder = open[depth];
        const QString label = depth == 0 ? folder : folder.section(QLatin1Char('\\'), -1);
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + label, m_folders);
        item->setData(FolderPathRole, folder);
    }
    m_folders->setCurrentRow(int(open.size()) - 1);
    for (const QString &name : m_drives.subfolders(m_directory)) {
        auto *item = new QListWidgetItem(QString(int(open.size()) * 2, QLatin1Char(' ')) + name, m_folders);
        item->setData(FolderPathRole, DriveMapping::Joined(m_directory, name));
    }
}

void LocatorWindow::fillFileList()
{
    m_files->clear();
    const QString native = m_drives.nativePath(m_directory);
    if (native.isEmpty())
        return;
    // A file to open lists the programs without an extension too; a sub-menu only menus.
    const bool anyFile = m_pattern == QLatin1String("*.*");
    m_files->addItems(anyFile ? ListMatchingFilesAndPrograms(native, m_pattern)
                              : ListMatchingFiles(native, m_pattern));
}

void LocatorWindow::driveChosen(int index)
{
    const QString entry = m_driveList->itemText(index);
    const QChar drive = DriveMapping::DriveOf(entry);
    if (drive.isNull() || !m_drives.answers(drive)) {
        m_messages.show(DeviceUnavailableMessage());
        const QChar system = QLatin1Char('C');
        m_driveList->setCurrentIndex(m_driveList->findText(QStringLiteral("C:")));
        showDirectory(m_drives.currentDirectory(system));
        return;
    }
    showDirectory(m_drives.currentDirectory(drive));
}

void LocatorWindow::directoryActivated(QListWidgetItem *item)
{
    if (item)
        showDirectory(item->data(FolderPathRole).toString());
}

// A folder of the medium reached through C: is answered on the medium's drive, so that a command
// for a target on the CD is made from the medium's root.
void LocatorWindow::confirm()
{
    const QString onMedium = m_drives.dosPath(m_drives.nativePath(m_directory));
    m_answer = LocatorAnswer{false, onMedium.isEmpty() ? m_directory : onMedium, m_name->text()};
    accept();
}

void LocatorWindow::reject()
{
    m_answer = LocatorAnswer{};
    QDialog::reject();
}

LocatorDialog::LocatorDialog(DriveMapping &drives, MessageService &messages, QWidget *parent)
    : m_drives(drives), m_messages(messages), m_parent(parent)
{
}

LocatorAnswer LocatorDialog::locate(const LocatorRequest &request)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int twipp = TwipsPerPixel(screen ? screen->logicalDotsPerInchX() : 96.0);
    LocatorWindow window(request, m_drives, m_messages, twipp, m_parent);
    window.exec();
    return window.answer();
}

} // namespace lumora::wizard
