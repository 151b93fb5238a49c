#include "editor/editor.h"

#include "core/sharppicture.h"
#include "editor/canvasgestures.h"
#include "editor/document/editordocument.h"
#include "editor/document/editorlayout.h"
#include "editor/document/editorstartup.h"
#include "editor/document/readeditormenu.h"
#include "editor/document/textareahandles.h"
#include "editor/editordialogsport.h"
#include "editor/nudgecontrol.h"
#include "editor/nudgeimage.h"
#include "editor/previewplacement.h"
#include "editor/previewwindow.h"
#include "editor/realeditordialogs.h"
#include "editor/settingsbinding.h"
#include "editor/settingswindow.h"
#include "editor/undokeys.h"
#include "platform/atomicfile.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "platform/windowstacking.h"
#include "view/coreconvert.h"
#include "view/menuview.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>

namespace lumora {

const char *const EditorTitle = "Lumora Programmer";
const char *const ScreenTooLowMessage = "Your screen resolution is too low to run the Menu Editor.\r"
                                        "It requires an 800 x 600 pixel screen or better.\r\r"
                                        "Please adjust your display and retry.";
const char *const HelpMissingMessage =
    "Help File is missing, please visit our site to get the latest version.";
const char *const HelpNotShownMessage = "No program on this computer is set up to show the help page.\r\n"
                                        "Open it in a web browser; it is here:\r\n\r\n";
const char *const FirstUseTitle = "Please Note";
const char *const FirstUseMessage = "Before begining, please read the Information screen fully,\r\n"
                                    "it will allow you to make full use of Lumora in a minimum time.\r\n"
                                    "Scroll down to read the text fully.\r\n"
                                    "\r\n"
                                    "Remember you can click \"More Info\" (the blue text) to bring\r\n"
                                    "the Information Screen up again";
const char *const FirstUseFlagName = "INIProg.ini";
const char *const FirstUseFlagLine = "This file is a flag that just says you have previously used the "
                                     "program, delete it to bring up the first use message.";

namespace {

constexpr int MinimumScreenHeight = 590; // pixels: the settings window is 557 high
const QString HelpFileName = QStringLiteral("lumorun.html");

QPoint ToQPoint(Point p)
{
    return {p.x, p.y};
}

} // namespace

Editor::Editor(const EditorEnvironment &environment, QObject *parent)
    : QObject(parent), m_environment(environment), m_folder(environment.location.nativeDirectory()),
      m_document(std::make_unique<EditorDocument>(environment.twipp))
{
    m_document->setFolder(&m_folder);
    // The preview draws a background's sharp twin where the player would: at 1.5 or more.
    m_folder.wantSharpPictures(UsesSharpPicture(qGuiApp->devicePixelRatio()));
    connect(m_document.get(), &EditorDocument::changed, this, &Editor::documentChanged);
    m_document->setScreen(Size{environment.screenPixels.width() * environment.twipp,
                               environment.screenPixels.height() * environment.twipp});
    if (environment.dialogs) {
        m_dialogs = environment.dialogs;
    } else {
        EditorServices services{&m_environment.location, environment.messages, environment.shell,
                                environment.twipp};
        services.layOut = [this] { layOut(); };
        m_ownDialogs = std::make_unique<RealEditorDialogs>(services);
        m_dialogs = m_ownDialogs.get();
    }
}

// Defined here, where the headers above make the types held by the unique pointers complete; their
// deletion needs that.
Editor::~Editor() = default;

bool Editor::start(const QString &commandLine)
{
    m_document->setLoadingMenu(true);
    if (!screenHighEnough())
        return false;
    m_settings = std::make_unique<SettingsWindow>(m_environment.twipp);
    const std::u16string name = EditorMenuName(commandLine.toStdU16String());
    m_document->setMenuFile(name);
    m_document->setEditedFile(name);
    if (const QString menuPath = m_folder.pathOf(name); !menuPath.isEmpty())
        RemoveLeftoverTemporaries(menuPath);
    if (!commandLine.trimmed().isEmpty())
        m_document->setFileName(name);
    m_document->setNoImage(true);
    m_preview = std::make_unique<PreviewWindow>(m_environment.twipp);
    m_binding = std::make_unique<SettingsBinding>(*this);
    const EditorSay say = [this](const QString &text, MessageButtons buttons, MessageIcon icon,
                                 const QString &title) { return this->say(text, buttons, icon, title); };
    m_gestures = std::make_unique<CanvasGestures>(*m_document, *m_preview, *m_dialogs, say);
    m_nudge = std::make_unique<NudgeControl>(*m_document, *m_settings->nudgePad(), say);
    connectUndo();
    // The preview keeps clear of the settings window wherever that one stands.
    connect(m_settings.get(), &SettingsWindow::moved, this, &Editor::presentPreview);
    placeSettingsWindow();
    present();

    const EditorRead read = ReadEditorMenu(*m_document);
    present();
    sayAll(read.messages);
    firstUse();

    if (m_environment.stacking)
        m_environment.stacking->setTopmost(m_settings.get(), true);
    m_settings->show();
    m_document->setLoadingMenu(false);
    QCoreApplication::processEvents();
    const std::vector<std::u16string> messages = FinishStartup(*m_document);
    // From here on the views follow the document's changes; start-up shows them in its own order.
    m_following = true;
    m_announcedFile = m_document->editedFile();
    present();
    sayAll(messages);
    return !m_ended;
}

// The undo keys in both windows; the settings window's title tells what Ctrl+Z would undo.
void Editor::connectUndo()
{
    m_undoKeys = std::make_unique<UndoKeys>(*m_document);
    m_undoKeys->addWindow(m_settings.get());
    m_undoKeys->addWindow(m_preview->widget());
    m_undoKeys->leaveKeysToWindow(m_settings->captionBox());
    m_undoKeys->leaveKeysToWindow(m_settings->bitmapBox());
    // The stack tells its undo text after every step, undo and redo, and also where only the text
    // changes (a macro begun): a title set on its index too would be made twice a step.
    connect(&m_document->undoStack(), &QUndoStack::undoTextChanged, this, &Editor::showWhereTheMenuIs);
}

bool Editor::screenHighEnough()
{
    // A screen of exactly 590 pixels passes.
    if (m_environment.screenPixels.height() >= MinimumScreenHeight)
        return true;
    say(QLatin1String(ScreenTooLowMessage), MessageButtons::Ok, MessageIcon::None);
    endProgram();
    return false;
}

void Editor::placeSettingsWindow()
{
    // Centred from top to bottom at the left edge of the screen: with 768 pixels and a window of
    // 557 the top is 211 / 2 = 105.
    const int top = (m_environment.screenPixels.height() - m_settings->height()) / 2;
    m_settings->move(0, top);
}

// The flag file lies in the user's configuration folder: the current directory of a program
// started from a file manager is often / or the medium itself.
void Editor::firstUse()
{
    const QString flag = QDir(m_environment.userFolder).filePath(QLatin1String(FirstUseFlagName));
    // Without a user folder there is nowhere to keep the flag, so the message is left out rather
    // than shown at each start.
    if (m_environment.userFolder.isEmpty() || QFileInfo(flag).isFile())
        return;
    m_settings->informationPanel()->show();
    m_settings->informationPanel()->raise();
    say(QLatin1String(FirstUseMessage), MessageButtons::Ok, MessageIcon::Information,
        QLatin1String(FirstUseTitle));
    // The folder may not exist before the first use, and the flag cannot be written without it. It
    // is written after the message, so a start broken off before that shows the message again.
    QDir().mkpath(m_environment.userFolder);
    WriteFileAtomically(flag, QByteArray(FirstUseFlagLine) + "\r\n");
}

void Editor::layOut()
{
    LayOut(*m_document);
}

// The views follow the document: the settings window's controls its values, the preview all
// it shows. A new default text (a menu opened, the format dialog) is shown at once, not only
// once the pointer moves.
void Editor::documentChanged(const DocumentChange &change)
{
    if (!m_following)
        return;
    if (m_binding && (change.has(DocumentChange::Settings) || change.has(DocumentChange::File)))
        m_binding->showDocument();
    if (m_settings && change.has(DocumentChange::File)) {
        showWhereTheMenuIs();
        if (m_document->editedFile() != m_announcedFile) {
            m_announcedFile = m_document->editedFile();
            emit editedFileChanged(editedFilePath());
        }
    }
    if (change.kinds & ~unsigned(DocumentChange::File))
        presentPreview();
    if (!m_preview || m_document->loadingMenu())
        return;
    const EditorDocument &d = *m_document;
    if (d.defaultText() != m_presentedDefaultText || d.menuFile() != m_presentedMenuFile) {
        m_presentedDefaultText = d.defaultText();
        m_presentedMenuFile = d.menuFile();
        showDefaultText();
    }
}

// Needs the binding and the settings window, so start calls it after both are made; a preview that
// cannot be shown yet is skipped by presentPreview.
void Editor::present()
{
    m_binding->showDocument();
    showWhereTheMenuIs();
    presentPreview();
}

// The window's own title, then the menu file and its folder (an author who started the editor in
// the wrong folder sees it before a Save writes there), then what Ctrl+Z would undo.
void Editor::showWhereTheMenuIs()
{
    QString folder = QDir::toNativeSeparators(m_folder.directory());
    const QString home = QDir::homePath();
    if (folder == home || folder.startsWith(home + QLatin1Char('/')))
        folder = QLatin1Char('~') + folder.mid(home.size());
    QString title = QStringLiteral("%1 - %2 in %3")
                        .arg(QLatin1String(SettingsWindowTitle),
                             QString::fromStdU16String(m_document->editedFile()), folder);
    if (const QUndoStack &stack = m_document->undoStack(); stack.canUndo())
        title += QStringLiteral(" - Undo ") + stack.undoText();
    m_settings->setWindowTitle(title);
}

void Editor::presentPreview()
{
    if (!m_preview || m_document->loadingMenu())
        return;
    const EditorDocument &d = *m_document;
    PreviewState state;
    state.caption = QString::fromStdU16String(d.caption());
    state.picture = m_folder.picture();
    state.sharpPicture = m_folder.sharpPicture();
    state.windowPlaceTwips = previewPlaceTwips();
    state.windowSizeTwips = QSize(d.windowSize().width, d.windowSize().height);
    state.shownButtons = d.shownButtons();
    state.buttonSizeTwips = QSize(d.buttonSize().width, d.buttonSize().height);
    for (int i = 0; i < d.shownButtons(); ++i) {
        state.buttonPlacesTwips.append(ToQPoint(d.buttonPlace(i)));
        state.captions.append(QString::fromStdU16String(d.button(i).caption));
    }
    const Rect area = d.shownTextArea();
    state.textAreaTwips = QRect(area.left, area.top, area.width, area.height);
    state.font = ToQtFont(d.textFormat());
    const TextLook &f = d.textFormat();
    state.textColour =
        QColor(std::clamp(f.red, 0, 255), std::clamp(f.green, 0, 255), std::clamp(f.blue, 0, 255));
    state.minExitTwips = ToQPoint(d.minExit());
    state.selected = d.textAreaSelected();
    const auto places = HandlePlaces(d.textArea(), d.twipp());
    for (int i = 0; i < HandleCount; ++i)
        state.handlePlacesTwips[i] = ToQPoint(places[i]);
    state.handleSizeTwips = HandleSize;
    m_preview->present(state);
    if (m_preview->text().isEmpty() && !d.defaultText().empty())
        showDefaultText();
    showSharpPictureNote();
}

// Looked at again only when the bitmap's name or its picture has changed: a layout runs on every
// step of a drag.
void Editor::showSharpPictureNote()
{
    const std::u16string bitmap = m_document->bitmap();
    const QImage &picture = m_folder.picture();
    const QString about = QString::fromStdU16String(bitmap) + u'|' + QString::number(picture.cacheKey());
    if (about == m_sharpNoteFor)
        return;
    m_sharpNoteFor = about;
    const std::u16string twin = SharpPictureName(bitmap);
    std::optional<Size> twinSize;
    if (m_folder.exists(twin)) {
        const QSize size = QImageReader(m_folder.pathOf(twin)).size();
        twinSize = Size{size.width(), size.height()};
    }
    m_settings->showSharpPictureNote(
        NoteOnSharpPicture(QString::fromStdU16String(twin), QString::fromStdU16String(bitmap), twinSize,
                           Size{picture.width(), picture.height()}, m_preview->view()->devicePixelRatioF()));
}

// The preview stands where the player will show the menu, unless the settings window would
// cover it there; then it moves aside on the screen, and the menu's own place stays as it is.
QPoint Editor::previewPlaceTwips() const
{
    // At least 1, because the conversion below divides by it.
    const int twipp = std::max(1, m_environment.twipp);
    // Rounds to the nearest pixel: at 15 twips a pixel, 100 twips are 6.67 and become 7. The way
    // back gives 105 twips, so the preview lies on whole pixels.
    const auto pixels = [twipp](int twips) { return qRound(double(twips) / twipp); };
    const Point place = m_document->windowPlace();
    const Size size = m_document->windowSize();
    const QRect menu(pixels(place.x), pixels(place.y), pixels(size.width), pixels(size.height));
    const QRect screen(QPoint(0, 0), m_environment.screenPixels);
    const QPoint shown =
        m_settings ? PreviewPlaceClearOf(screen, m_settings->frameGeometry(), menu) : menu.topLeft();
    return shown * twipp;
}

void Editor::showText(const std::u16string &text)
{
    m_preview->setText(QString::fromStdU16String(text));
}

void Editor::showDefaultText()
{
    showText(m_document->defaultText());
}

// ButtAni on the preview: the targets of the last layout, the list disabled while it plays.
void Editor::playAnimation()
{
    if (m_document->loadingMenu())
        return;
    const EditorDocument &d = *m_document;
    PreviewWindow::Animation animation;
    // Bounded by both numbers, so a button that is set but not shown, or shown but not set, gets
    // no target.
    for (int i = 0; i < d.buttonCount() && i < d.shownButtons(); ++i)
        animation.targetsTwips.append(ToQPoint(d.target(i)));
    animation.buttonSizeTwips = QSize(d.buttonSize().width, d.buttonSize().height);
    animation.windowTwips = QSize(d.windowSize().width, d.windowSize().height);
    animation.alignVal = d.alignVal();
    animation.animr = d.animr();
    animation.loadOrd = d.loadOrd();
    m_binding->animationStarted();
    m_preview->playAnimation(animation);
}

// The page in the program directory, as the menus' files; else the page beside the program.
QString Editor::helpPage() const
{
    const QString inProgramDirectory = m_environment.location.dosPathOf(HelpFileName);
    if (m_environment.location.fileExists(inProgramDirectory))
        return inProgramDirectory;
    // The folders are tried in order and the first page found wins. An empty result means that
    // there is no page, which openHelp tests for.
    for (const QString &folder : m_environment.helpFolders) {
        const QString page = QDir(folder).filePath(HelpFileName);
        if (QFileInfo(page).isFile())
            return QDir::cleanPath(QFileInfo(page).absoluteFilePath());
    }
    return {};
}

void Editor::openHelp()
{
    const QString page = helpPage();
    if (page.isEmpty() || !m_environment.shell) {
        say(QLatin1String(HelpMissingMessage), MessageButtons::Ok, MessageIcon::None);
        return;
    }
    // Without a browser the shell cannot show the page: the author is told where it lies.
    if (m_environment.shell->execute(page, QString(), QString()) <= 32) { // above 32: shown
        // helpPage gives two kinds of path: one that starts with a slash is already the system's
        // own and is shown as it is, while one from the program directory is translated first.
        const QString native =
            page.startsWith(QLatin1Char('/')) ? page : m_environment.location.nativePath(page);
        say(QLatin1String(HelpNotShownMessage) + native, MessageButtons::Ok, MessageIcon::Information);
    }
}

QString Editor::editedFilePath() const
{
    const QString name = QString::fromStdU16String(m_document->editedFile());
    const QString held = m_folder.pathOf(m_document->editedFile());
    return held.isEmpty() ? QDir(m_folder.directory()).filePath(name) : held;
}

// A second start on the same menu file asks for the editor's windows: both come forward, the
// settings window last, as the active one.
void Editor::bringForward()
{
    if (!m_settings || !m_environment.stacking)
        return;
    if (m_preview && !m_ended)
        m_environment.stacking->bringForward(m_preview->widget());
    m_environment.stacking->bringForward(m_settings.get());
}

bool Editor::requestExit()
{
    // False leaves the editor running with nothing changed here, so the caller must then keep the
    // window open.
    if (!m_dialogs->confirmExit(*m_document, m_settings.get()))
        return false;
    endProgram();
    return true;
}

void Editor::endProgram()
{
    if (m_ended)
        return;
    // Set before the signal goes out, so that a receiver calling back in here does not make it go
    // out twice.
    m_ended = true;
    // There is no preview yet when the screen was too low.
    if (m_preview)
        m_preview->widget()->hide();
    emit ended();
}

MessageAnswer Editor::say(const QString &text, MessageButtons buttons, MessageIcon icon, const QString &title)
{
    // Without a message port a question is answered No, so nothing is agreed to that nobody was
    // asked; a plain message counts as read.
    if (!m_environment.messages)
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    return m_environment.messages->show(
        Message{title.isEmpty() ? QLatin1String(EditorTitle) : title, text, icon, buttons});
}

void Editor::sayAll(const std::vector<std::u16string> &texts)
{
    for (const std::u16string &text : texts)
        say(QString::fromStdU16String(text), MessageButtons::Ok, MessageIcon::None);
}

} // namespace lumora
