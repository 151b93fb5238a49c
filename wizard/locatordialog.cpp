/*
 * Shows a modal window for picking a file, a folder or a sub-menu, and hands the choice back as an
 * answer. LocatorDialog makes a window for each request, runs it and reads its answer once it has
 * closed. The window leaves the lists to a FolderPicker and adds the layout for the kind of
 * request, the buttons and the final conversion of the folder. Controls are built first, then
 * arranged, and the first folder is opened last, since arranging may change the file pattern.
 */
#include "wizard/locatordialog.h"

#include "authoring/drivemapping.h"
#include "core/layout.h"
#include "wizard/folderpicker.h"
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
// This comes to 5775, which leaves the same margin of 120 twips at the right of the window as at
// the left.
constexpr int DirectoryListRight = 3000 + 2775;
// The path line takes the row of the name box and the drive list; they and the lists below come
// one row lower, the lists as much shorter. The sub-menu's set-up lists the program directory
// only and has no path line.
constexpr int PathTop = 960;
// The path line ends at 960 + 315 = 1275 and the shifted row starts at 960 + 420 = 1380, so 105
// twips stay free between them.
constexpr int PathShift = 420;

} // namespace

LocatorWindow::LocatorWindow(const LocatorRequest &request, DriveMapping &drives, MessageService &messages,
                             int twipp, QWidget *parent)
    : QDialog(parent), m_drives(drives), m_messages(messages), m_twipp(twipp)
{
    setObjectName(QStringLiteral("GetFile"));
    // Set before buildControls, which reads the title back for the path line's file dialog.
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
        QComboBox *driveList = m_picker->driveList();
        const QSignalBlocker quiet(driveList);
        // A drive missing from the list gives index -1, which leaves the box without a choice.
        driveList->setCurrentIndex(driveList->findText(QString(drive) + QLatin1Char(':')));
    }
    // The file list is filled here with the pattern that arrange has set. A sub-menu is looked for
    // in the program directory; the other kinds start in the current directory of the program's
    // drive.
    showDirectory(request.kind == LocatorKind::SubMenu ? m_drives.programDirectory()
                                                       : m_drives.currentDirectory(drive));

    if (const QScreen *screen =
            parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen()) {
        // Centred on the whole screen that holds the parent, not on the parent itself; without a
        // parent the primary screen is taken.
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

QRect LocatorWindow::twips(int left, int top, int width, int height) const
{
    // Dividing as double and then rounding keeps the nearest pixel: at 12 twips to the pixel a
    // height of 315 is 26.25 and becomes 26. m_twipp must not be zero.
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

    FolderPicker::Look look{windowTitle(), PathLine::Browse::File, QStringLiteral("File Name"),
                            QStringLiteral("Files")};
    // Puts the path line between the drive list and the directory list in the tab order.
    look.pathFirst = false;
    m_picker = new FolderPicker(this, m_drives, m_messages, look);
    // The typed path goes to the window's own enterPath rather than straight to the picker's,
    // because the window sets the name box once more afterwards.
    connect(m_picker->pathLine(), &PathLine::entered, this, &LocatorWindow::enterPath);
    // The first click of the pair has already put the file's name into the name box, where confirm
    // reads it.
    connect(m_picker->files(), &QListWidget::itemDoubleClicked, this, [this] { confirm(); });

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    ok->setGeometry(twips(2760, 5040, 1455, 375));
    connect(ok, &QPushButton::clicked, this, &LocatorWindow::confirm);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    // A dialog's push buttons are auto-default, so Cancel would become the default button while it
    // has the focus. Without that, Enter stays with OK.
    cancel->setAutoDefault(false);
    cancel->setGeometry(twips(4320, 5040, 1455, 375));
    connect(cancel, &QPushButton::clicked, this, &LocatorWindow::reject);
}

// The three set-ups. The file list's bottom lines up with the directory list's.
void LocatorWindow::arrange(const LocatorRequest &request)
{
    const int shift = request.kind == LocatorKind::SubMenu ? 0 : PathShift;
    PathLine *path = m_picker->pathLine();
    QLineEdit *name = m_picker->nameBox();
    QListWidget *files = m_picker->files();
    QComboBox *driveList = m_picker->driveList();
    QListWidget *folders = m_picker->directories();
    path->setGeometry(twips(FileListLeft, PathTop, DirectoryListRight - FileListLeft, 315));
    name->setGeometry(twips(120, 960 + shift, 2775, 315));
    // The file list starts 60 twips lower than the directory list and is 60 shorter. With the
    // shift of 420 it runs from 1800 for 3150 and the directory list from 1740 for 3210; both end
    // at 4950.
    files->setGeometry(twips(120, 1320 + shift + 3630 - 3570, 2775, 3570 - shift));
    driveList->setGeometry(twips(3000, 960 + shift, 2775, 315));
    folders->setGeometry(twips(3000, 1320 + shift, 2775, 3630 - shift));
    switch (request.kind) {
    case LocatorKind::File:
        break;
    case LocatorKind::Directory:
        name->hide();
        files->hide();
        path->setBrowse(PathLine::Browse::Folder);
        // With the name box and file list hidden, the drive and directory lists take the full
        // width, 5775 - 120 = 5655 twips.
        driveList->setGeometry(twips(FileListLeft, 960 + shift, DirectoryListRight - FileListLeft, 315));
        folders->setGeometry(
            twips(FileListLeft, 1320 + shift, DirectoryListRight - FileListLeft, 3630 - shift));
        break;
    case LocatorKind::SubMenu:
        driveList->hide();
        folders->hide();
        path->hide();
        // Has to be set before the first folder is opened, because setting a pattern does not
        // refill the list. With the drive list, directory list and path line hidden, the window
        // offers no control for leaving the program directory.
        m_picker->setPattern(QStringLiteral("LUMO*.INI"));
        name->setGeometry(twips(120, 960, DirectoryListRight - FileListLeft, 315));
        files->setGeometry(twips(120, 1320 + 3630 - 3570, DirectoryListRight - FileListLeft, 3570));
        break;
    }
}

void LocatorWindow::showDirectory(const QString &dosPath)
{
    m_picker->openDirectory(dosPath);
}

// The name box keeps the file's name as typed.
void LocatorWindow::enterPath(const QString &typed)
{
    // The picker may have put the listed spelling into the name box, so the typed name is written
    // after it returns. A path that is not found, or one that names just a folder, leaves the box
    // as the picker left it.
    const DriveMapping::TypedPlace place = m_picker->enterPath(typed);
    if (place.found && !place.fileName.isEmpty())
        m_picker->nameBox()->setText(place.fileName);
}

void LocatorWindow::chooseDrive(const QString &drive)
{
    QComboBox *driveList = m_picker->driveList();
    const int index = driveList->findText(drive, Qt::MatchFixedString);
    if (index < 0)
        return;
    // setCurrentIndex does not send activated, so the picker has to be told of the drive
    // separately. A drive that is not in the list changes nothing.
    driveList->setCurrentIndex(index);
    m_picker->chooseDrive(driveList->itemText(index));
}

QString LocatorWindow::directory() const
{
    return m_picker->directory();
}

// A folder of the medium reached through C: is answered on the medium's drive, so that a command
// for a target on the CD is made from the medium's root.
void LocatorWindow::confirm()
{
    const QString directory = m_picker->directory();
    // The folder goes to its native path and back to DOS form, which may name another drive than
    // the one it was opened on. An empty result keeps the folder as the lists show it.
    const QString onMedium = m_drives.dosPath(m_drives.nativePath(directory));
    m_answer = LocatorAnswer{false, onMedium.isEmpty() ? directory : onMedium, m_picker->nameBox()->text()};
    accept();
}

void LocatorWindow::reject()
{
    // Cancel, Escape and the window's close button all arrive here, so the caller gets a default
    // answer whichever was used.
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
    // Without a screen 96 dots per inch are assumed; a twip is 1/1440 inch, so that makes 15 twips
    // to the pixel.
    const int twipp = TwipsPerPixel(screen ? screen->logicalDotsPerInchX() : 96.0);
    LocatorWindow window(request, m_drives, m_messages, twipp, m_parent);
    window.exec();
    return window.answer();
}

} // namespace lumora::wizard
