/*
 * Builds the wizard's first four panels and hands the answers back out of their controls. A panel
 * is filled through build() when LazyStages asks for it, so the accessors call panel() before they
 * touch a control; until then the member pointers are null. The background stage works in DOS
 * paths, which DriveMapping translates to and from native folders by the current root of the CD.
 * Choosing another root on the welcome stage therefore also renames the folder that the background
 * lists show. No answer is copied into a member: each accessor reads its control afresh.
 */
#include "wizard/menustages.h"

#include "platform/messages.h"
#include "wizard/folderpicker.h"
#include "wizard/model/backgroundpreselection.h"
#include "wizard/model/finishcheck.h"
#include "wizard/model/wizardtitle.h"
#include "wizard/monitorpicture.h"
#include "wizard/notepanel.h"
#include "wizard/pathline.h"
#include "wizard/stagetexts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace lumora::wizard {

namespace {

// A radio button's corner in twips, measured from the panel's top left.
struct OptionPlace {
    int left;
    int top;
};
// The index is the place's number as displayPos() returns it and runs in the order of PlaceName's
// table: entry 2, at 3240 across and 1080 down, is "Top Right Corner". Reordering one table
// without the other would give the buttons wrong names.
constexpr OptionPlace OptionPlaces[MenuStages::PlaceCount] = {
    {1920, 1920}, {600, 1080}, {3240, 1080}, {600, 2880}, {3240, 2880}};

QColor Grey()
{
    return MonitorPicture::ScreenGrey;
}

// Said once, on the welcome stage: where targets on the CD are found from.
QString MediumRootText(MediumRootFrom from)
{
    switch (from) {
    case MediumRootFrom::StartupInformation:
        return QStringLiteral("The root of the CD is the folder that holds autorun.inf. Commands for "
                              "targets on the CD start there:");
    case MediumRootFrom::ProgramParent:
        // Shares the text after the switch, which also answers for a value outside the enum.
        break;
    case MediumRootFrom::Author:
        return QStringLiteral("The root of the CD is the folder you chose. Commands for targets on the CD "
                              "start there:");
    }
    return QStringLiteral("No autorun.inf lies above this menu's folder yet, so the folder above it is taken "
                          "as the root of the CD. Commands for targets on the CD start there:");
}

// A line edit lays out its empty text in the application's font as it is made, before it takes
// its parent's. Made while the application's font is the parent's, the welcome stage's box loads
// no font that the window does not show (the system's default face, its fallbacks): the first
// frame waits for none.
QLineEdit *LineEditInParentFont(QWidget *parent)
{
    const QFont application = QApplication::font();
    QApplication::setFont(parent->font());
    auto *edit = new QLineEdit(parent);
    // The font set above holds for the whole application, so it is put back at once; widgets made
    // later would otherwise start with the panel's font.
    QApplication::setFont(application);
    return edit;
}

// The background stage's places, in twips: the path line takes the top row, the name box,
// drive list and linked lists follow one row lower, the lists as much shorter.
constexpr int PathTop = 1080;
// The shift moves a list's top down and is taken off its height, so its bottom edge stays put. The
// file list starts at 1440 + 360 = 1800 and is 2790 - 360 = 2430 high, ending at 4230; the
// directory list ends there too, with 1860 + 2370.
constexpr int ListShift = 360;

} // namespace

QString MenuStages::PlaceName(int index)
{
    static const char *const names[PlaceCount] = {"Middle of Screen", "Top Left Corner", "Top Right Corner",
                                                  "Bottom Left Corner", "Bottom Right Corner"};
    // An index out of range is clamped to the nearest entry: -1 gives "Middle of Screen" and 7
    // gives "Bottom Right Corner".
    return QString::fromLatin1(names[qBound(0, index, PlaceCount - 1)]);
}

// The first panel owns this object through QObject's parent link. The widget pointers are declared
// after m_stages and get their null values after it is constructed, so the callback must not run
// during LazyStages' constructor: pointers set by such an early build would be wiped.
MenuStages::MenuStages(const std::array<QGroupBox *, 4> &panels, const TwipsPlacement &place,
                       DriveMapping &drives, MessageService &messages)
    : QObject(panels[0]), m_place(place), m_drives(drives), m_messages(messages),
      m_stages({panels.begin(), panels.end()}, [this](int stage, QGroupBox *panel) { build(stage, panel); })
{
}

void MenuStages::build(int stage, QGroupBox *panel)
{
    switch (stage) {
    case Welcome:
        buildWelcome(panel);
        // Runs after buildWelcome because it writes into the two controls made there.
        showMediumRoot();
        break;
    case Background:
        buildBackground(panel);
        // Goes through openDirectory, which asks for this same panel while it is still being
        // built. LazyStages has to count the stage as built before it calls back here, or the two
        // would call each other without end.
        prepareBackground();
        break;
    case Location:
        buildLocation(panel);
        break;
    case Caption:
        buildCaption(panel);
        break;
    }
}

void MenuStages::buildWelcome(QGroupBox *panel)
{
    StageText(panel, m_place, QStringLiteral("WelcomeText"),
              QStringLiteral("This wizard will help you create your menu in Lumora quickly and easily."),
              {120, 360, 3855, 615});
    m_welcomeNote =
        new NotePanel(QStringLiteral("To begin setting up your menu, click next..."), false, panel);
    m_welcomeNote->setObjectName(QStringLiteral("HLBack0"));
    m_place.place(m_welcomeNote, 120, 1080, 3855, 255);
    EtchedLine(panel, m_place, QStringLiteral("WelcomeLine"), 120, 1560, 3855);
    StageText(panel, m_place, QStringLiteral("WelcomeNoteTitle"), QStringLiteral("Please note:"),
              {120, 1680, 3855, 255}, true);
    StageText(
        panel, m_place, QStringLiteral("WelcomeNote"),
        QStringLiteral("In order to complete the setup of your menu, you must specify a bitmap for your "
                       "menu background. You may wish to prepare your images before proceeding with this "
                       "Wizard."),
        {120, 1920, 3855, 1200});

    // Made empty, since the sentence depends on where the root came from; showMediumRoot fills it
    // now and again after each change of root.
    m_rootText =
        StageText(panel, m_place, QStringLiteral("MediumRootText"), QString(), {120, 3180, 3855, 615});
    m_root = LineEditInParentFont(panel);
    m_root->setObjectName(QStringLiteral("MediumRoot"));
    m_root->setAccessibleName(QStringLiteral("Root of the CD"));
    // The path cannot be typed over, so a new root comes in through the button and is checked by
    // chooseMediumRoot.
    m_root->setReadOnly(true);
    m_place.place(m_root, 120, 3840, 2535, 315);
    auto *change = new QPushButton(QStringLiteral("Change &Root..."), panel);
    change->setObjectName(QStringLiteral("MediumRootButton"));
    // In a QDialog a push button is auto-default, and Enter could then open the folder dialog
    // instead of pressing the dialog's own default button.
    change->setAutoDefault(false);
    m_place.place(change, 2760, 3840, 1215, 315); // room for its caption
    connect(change, &QPushButton::clicked, this, &MenuStages::askMediumRoot);
}

void MenuStages::buildBackground(QGroupBox *panel)
{
    StageText(
        panel, m_place, QStringLiteral("BackgroundText"),
        QStringLiteral("Please locate the bitmap you wish to use as the background image below. This will "
                       "be copied to the current Lumora Graphic Directory."),
        {120, 360, 3855, 615});
    FolderPicker::Look look{QStringLiteral("Background Image"), PathLine::Browse::File,
                            QStringLiteral("Background Bitmap"), QStringLiteral("Bitmaps")};
    look.lowerCaseDrives = true;
    m_picker = new FolderPicker(panel, m_drives, m_messages, look);
    // Set before prepareBackground opens the first folder, as the preselection there expects the
    // list to hold bitmaps.
    m_picker->setPattern(QStringLiteral("*.bmp"));
    // Three spellings serve file dialogs that match names by letter case; another mix, such as
    // "bMp", is still reachable through "All files".
    m_picker->pathLine()->setFileFilter(QStringLiteral("Bitmaps (*.bmp *.BMP *.Bmp);;All files (*)"));
    m_place.place(m_picker->pathLine(), 120, PathTop, 3855, 315);
    connect(m_picker->pathLine(), &PathLine::entered, this, &MenuStages::enterPath);
    m_place.place(m_picker->nameBox(), 120, 1080 + ListShift, 1815, 285);
    m_place.place(m_picker->files(), 120, 1440 + ListShift, 1815, 2790 - ListShift);
    m_place.place(m_picker->driveList(), 2040, 1080 + ListShift, 1935, 315);
    m_place.place(m_picker->directories(), 2040, 1500 + ListShift, 1935, 2730 - ListShift);
}

void MenuStages::buildLocation(QGroupBox *panel)
{
    StageText(panel, m_place, QStringLiteral("LocationText"),
              QStringLiteral("Where would you like the menu to appear?"), {120, 360, 3855, 255});
    auto *monitor = new MonitorPicture(m_place, panel);
    m_place.place(monitor, 0, 0, 4095, 4455);
    // The picture overlaps the question, which was made before it and would be covered. The
    // options and the label are made later and stack above the picture by themselves.
    monitor->lower();
    for (int i = 0; i < PlaceCount; ++i) {
        auto *option = new QRadioButton(panel);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setAccessibleName(PlaceName(i));
        option->setToolTip(PlaceName(i));
        option->setAutoFillBackground(true);
        QPalette palette = option->palette();
        // Both roles are set, so the fill is grey whichever of them the background is painted
        // with.
        palette.setColor(QPalette::Window, Grey());
        palette.setColor(QPalette::Button, Grey());
        option->setPalette(palette);
        m_place.place(option, OptionPlaces[i].left, OptionPlaces[i].top, 240, 255);
        m_places[std::size_t(i)] = option;
    }
    // Buttons with the same parent exclude each other, so from here on one place is chosen. The
    // signals are not connected yet, which is why the label below is given the name of place 0
    // directly.
    m_places[0]->setChecked(true);
    m_placeLabel = new QLabel(PlaceName(0), panel);
    m_placeLabel->setObjectName(QStringLiteral("PosiLabel"));
    m_placeLabel->setAlignment(Qt::AlignCenter);
    m_placeLabel->setAutoFillBackground(true);
    QPalette palette = m_placeLabel->palette();
    palette.setColor(QPalette::Window, Grey());
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    m_placeLabel->setPalette(palette);
    // Named by the place it shows, as it reads; what it is, in its description.
    m_placeLabel->setAccessibleDescription(QStringLiteral("Menu Place"));
    m_place.place(m_placeLabel, 1080, 2400, 1935, 255);
    // A change of the choice from any side (a click, the keys, a screen reader) names the place.
    for (int i = 0; i < PlaceCount; ++i) {
        connect(m_places[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change sends two signals, one from the button going off and one from the button
            // coming on. Going from place 0 to place 2, only the second may write the label.
            if (on) {
                m_placeLabel->setText(PlaceName(i));
            }
        });
    }
}

void MenuStages::buildCaption(QGroupBox *panel)
{
    StageText(panel, m_place, QStringLiteral("CaptionQuestion"),
              QStringLiteral("What Caption would you like your program to have?"), {120, 360, 3855, 255});
    StageText(
        panel, m_place, QStringLiteral("CaptionText"),
        QStringLiteral("A caption can help to identify your menu in the Windows TaskBar (without a caption "
                       "the button will be blank), and can help Users navigate back to your menu if other "
                       "screens cover it or they minimise it."),
        {120, 720, 3855, 975});
    StageText(panel, m_place, QStringLiteral("CaptionLabel"), QStringLiteral("Menu Caption"),
              {120, 1800, 3855, 255});
    m_caption = new QLineEdit(panel);
    m_caption->setObjectName(QStringLiteral("Text2"));
    m_caption->setAccessibleName(QStringLiteral("Menu Caption"));
    m_place.place(m_caption, 120, 2040, 3855, 285);
}

// Does not build the stage itself, as it also runs in the middle of building it; any other caller
// has to ask for the welcome panel first.
void MenuStages::showMediumRoot()
{
    m_rootText->setText(MediumRootText(m_drives.mediumRootFrom()));
    m_rootText->setAccessibleName(m_rootText->text());
    m_root->setText(QDir::toNativeSeparators(m_drives.mediumRoot()));
    // Setting the text leaves the cursor at its end, and a long path would show its tail; this
    // brings the start of the path into view.
    m_root->setCursorPosition(0);
}

void MenuStages::askMediumRoot()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        m_root->window(), QStringLiteral("Root of the CD"), m_drives.mediumRoot());
    // The dialog returns an empty string when it is cancelled, and the root then stays as it is.
    if (!chosen.isEmpty()) {
        chooseMediumRoot(chosen);
    }
}

bool MenuStages::chooseMediumRoot(const QString &nativeRoot)
{
    // Taken as a native folder before the root changes, because the DOS name in the lists is only
    // right under the old root. Read after the change, the same name could be translated to
    // another folder.
    const QString background = backgroundNativeDirectory();
    QString whyNot;
    // On refusal the mapping's reason is shown and neither the welcome text nor the lists are
    // touched.
    if (!m_drives.chooseMediumRoot(nativeRoot, &whyNot)) {
        m_messages.show(Message{WizardTitle(), whyNot, MessageIcon::Exclamation, MessageButtons::Ok});
        return false;
    }
    // Makes sure the root's controls exist, as this method can be called before the welcome stage
    // was ever shown.
    panel(Welcome);
    showMediumRoot();
    // The lists stay on the same folder, now named from the new root.
    panel(Background);
    // The drive list is refilled from the changed mapping before a folder is opened under its new
    // name.
    m_picker->fillDriveList();
    const QString again = m_drives.dosPath(background);
    // An empty name means the folder cannot be expressed under the new root; the lists then fall
    // back to the program directory.
    openDirectory(again.isEmpty() ? m_drives.programDirectory() : again);
    return true;
}

void MenuStages::enterPath(const QString &typed)
{
    panel(Background);
    m_picker->enterPath(typed);
}

void MenuStages::prepareBackground()
{
    openDirectory(m_drives.programDirectory());
    // Cleared after the folder is opened, so that with no bitmap in the list the background's name
    // starts empty.
    m_picker->nameBox()->clear();
    QListWidget *files = m_picker->files();
    if (files->count() > 0) {
        m_picker->selectFile(0);
    }
    // Collected in row order, so the index that comes back is also a row of the list: "intro.bmp"
    // then "Logo.bmp" gives 1, and row 1 replaces the first selection. With no files the result is
    // -1 and nothing is selected.
    QStringList bitmaps;
    for (int i = 0; i < files->count(); ++i) {
        bitmaps.append(files->item(i)->text());
    }
    const int chosen = PreselectedBackground(bitmaps);
    if (chosen >= 0) {
        m_picker->selectFile(chosen);
    }
}

// Fetches only the text of the stage being left. Welcome and Location pass an empty string and are
// accepted, since RefuseTypedText knows no field for stages 0 and 2. An empty result means there
// is nothing to refuse.
QString MenuStages::validate(const StageMachine &answers) const
{
    const int stage = answers.stageAt();
    const QString typed = stage == Background ? backgroundName()
                          : stage == Caption  ? menuCaption()
                                              : QString();
    return RefuseTypedText(stage, answers.buttNo(), typed);
}

NotePanel *MenuStages::welcomeNote() const
{
    panel(Welcome);
    return m_welcomeNote;
}

QString MenuStages::backgroundDirectory() const
{
    panel(Background);
    return m_picker->directory();
}

QString MenuStages::backgroundNativeDirectory() const
{
    panel(Background);
    // Translated by the mapping's present root, so a result kept from earlier can be out of date
    // once the root changes.
    return m_drives.nativePath(m_picker->directory());
}

QString MenuStages::backgroundName() const
{
    panel(Background);
    // The box's text as it stands, picked or typed; whether such a file exists is not checked
    // here.
    return m_picker->nameBox()->text();
}

int MenuStages::displayPos() const
{
    panel(Location);
    for (int i = 0; i < PlaceCount; ++i) {
        if (m_places[std::size_t(i)]->isChecked()) {
            return i;
        }
    }
    // Reached only if no button is checked; 0 is the middle of the screen, the same start value as
    // DisplayPosRange.
    return 0;
}

QString MenuStages::menuCaption() const
{
    panel(Caption);
    return m_caption->text();
}

void MenuStages::chooseDrive(const QString &drive)
{
    panel(Background);
    m_picker->chooseDrive(drive);
}

// Expects a DOS path; a native folder has to go through DriveMapping::dosPath first, as in
// chooseMediumRoot.
void MenuStages::openDirectory(const QString &dosDirectory)
{
    panel(Background);
    m_picker->openDirectory(dosDirectory);
}

} // namespace lumora::wizard
