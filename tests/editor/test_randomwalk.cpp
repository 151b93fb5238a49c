// A random walk of an author's gestures over the real editor, offscreen: seeded sequences of
// drags, handles, nudges, scroll bars, options, typing, the dialogs' OK and Cancel (through the
// dialogs port), undo, redo and Save. After every gesture Dirty is what the marks and the steps
// make it, and a menu that counts as saved composes the bytes last saved. After every sequence:
// undone to its start Save writes the bytes it started from, redone to its end the bytes of the
// Save before, and the preview is `lumotool render` of the saved file.
//
// A fixed seed runs in CI. For long runs: LUMORA_WALK_SEED and LUMORA_WALK_STEPS, or the
// arguments --seed N and --steps N (the gestures in all; 25 to a sequence).
#include "support_editorfixture.h"

#include "editor/dialogs/editordialogs.h"
#include "editor/document/editorcommands.h"
#include "editor/document/editordocument.h"
#include "editor/document/editorsave.h"
#include "editor/document/nudgeschedule.h"
#include "editor/editordialogsport.h"
#include "editor/nudgeimage.h"
#include "editor/previewwindow.h"
#include "editor/selectiondecoration.h"
#include "editor/settingswindow.h"
#include "editor/wheremonitor.h"
#include "platform/programlocation.h"
#include "tests/support/processes.h"
#include "view/animationdriver.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include <functional>
#include <random>

using namespace lumora;
using namespace lumora::test;

namespace {

constexpr int GesturesPerSequence = 25;
quint32 Seed = 20270103;
int Steps = 300;

QByteArray Composed(const EditorDocument &d)
{
    return QByteArray::fromStdString(ComposeEditorMenu(d).bytes);
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The dialogs as an author answers them: Cancel, OK on what was there, or OK on new values, through
// the same document calls as the real dialogs' OK; Save and Exit as the program's.
class WalkDialogs : public EditorDialogsPort {
  public:
    WalkDialogs(std::mt19937 &random, EditorServices services) : m_random(random), m_services(services) {}

    bool editButton(EditorDocument &document, int index, QWidget *) override
    {
        const int answer = pick(3);
        note(QStringLiteral("button dialog %1").arg(QStringList{"Cancel", "OK as it was", "OK new"}[answer]));
        if (answer == 0)
            return false;
        MenuButton button = document.button(index);
        if (answer == 2) {
            static const char16_t *const captions[] = {u"&Start", u"Read me", u"E&xit", u"Sub-menu"};
            static const char16_t *const commands[] = {u"", u"setup.exe", u"lumo_02.ini",
                                                       u"docs\\readme.txt"};
            button.caption = captions[pick(4)];
            button.command = commands[pick(4)];
            button.exitFlag = pick(2) ? -1 : 0;
            button.description = pick(2) ? u"About it\r\nin two lines" : u"";
        }
        ChangeButton(document, index, button);
        return true;
    }

    bool editTextFormat(EditorDocument &document, const QString &, QWidget *) override
    {
        const int answer = pick(3);
        note(QStringLiteral("format dialog %1").arg(QStringList{"Cancel", "OK as it was", "OK new"}[answer]));
        if (answer == 0)
            return false;
        TextLook look = document.textFormat();
        std::u16string text = document.defaultText();
        if (answer == 2) {
            look.points = 6 + pick(12); // the size list holds whole numbers
            look.bold = pick(2);
            look.italic = pick(2);
            look.underline = pick(2);
            look.red = pick(256);
            look.green = pick(256);
            look.blue = pick(256);
            static const char16_t *const texts[] = {u"Welcome", u"Two lines\r\nof text", u"",
                                                    u"Pick one & go"};
            text = texts[pick(4)];
        }
        ChangeTextLook(document, look, text);
        return true;
    }

    bool open(EditorDocument &, QWidget *) override { return false; }

    void save(EditorDocument &document, QWidget *) override
    {
        EditorFileActions(document, m_services, nullptr).save();
    }

    bool confirmExit(EditorDocument &document, QWidget *) override
    {
        return EditorFileActions(document, m_services, nullptr).confirmExit();
    }

    std::function<void(const QString &)> note;

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    std::mt19937 &m_random;
    EditorServices m_services;
};

} // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void gesturesKeepUndoDirtyAndThePreviewExact();

  private:
    // One gesture; it says what it did in the trail and whether it marks the menu by itself.
    struct Gesture {
        const char *name;
        std::function<bool()> run; // true: the gesture marks the menu whatever it changes
    };
    void startSequence(int sequence);
    void endSequence();
    struct Before {
        QByteArray bytes;
        int index = 0;
        int count = 0;
    };
    void checkAfterGesture(const Before &before, bool marks, bool saved, bool stepped);
    QString trail() const { return m_trail.join(QLatin1Char('\n')); }
    void note(const QString &what) { m_trail.append(what); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    QWidget *previewChild(const QString &name) const;
    void drag(QWidget *target, Qt::MouseButton button, int moves);
    void click(QWidget *target, Qt::MouseButton button);
    void typeInto(QWidget *box);
    std::vector<Gesture> gestures();

    std::mt19937 m_random;
    std::unique_ptr<EditorFixture> m_fixture;
    std::unique_ptr<ProgramLocation> m_location;
    std::unique_ptr<WalkDialogs> m_dialogs;
    std::unique_ptr<Editor> m_editor;
    QString m_menu;
    QByteArray m_startBytes; // the file the sequence started on
    QByteArray m_savedBytes; // the file as last saved
    int m_cleanIndex = 0;    // the stack's place at the last save or read; -1: no longer reachable
    bool m_marked = false;
    QStringList m_trail;
    int m_picturesCompared = 0;
    int m_undone = 0;
};

void RandomWalkTest::initTestCase()
{
    m_random.seed(Seed);
    qInfo("random walk: seed %u, %d steps (LUMORA_WALK_SEED, LUMORA_WALK_STEPS or --seed, --steps)", Seed,
          Steps);
    m_fixture = std::make_unique<EditorFixture>();
    m_fixture->markUsed();
    m_fixture->writeBitmap(QStringLiteral("back.bmp"), {500, 400}, QColor(40, 90, 160));
    m_fixture->writeBitmap(QStringLiteral("other.bmp"), {420, 330}, QColor(160, 90, 40));
    m_fixture->write(QStringLiteral("lumorun.ini"), MenuLines().bytes());
    m_menu = QDir(m_fixture->programDir()).filePath(QStringLiteral("lumorun.ini"));
}

QWidget *RandomWalkTest::previewChild(const QString &name) const
{
    return m_editor->preview()->widget()->findChild<QWidget *>(name);
}

// A press at a point of `target`, `moves` moves of a few pixels while the target may follow the
// pointer, and the release, all as the window system delivers them.
void RandomWalkTest::drag(QWidget *target, Qt::MouseButton button, int moves)
{
    const QPoint start = target->pos();
    const QPoint pressed(2 + pick(6), 2 + pick(6));
    SendMouse(target, QEvent::MouseButtonPress, pressed, button, button);
    QPoint pointer = pressed; // in the target's coordinates as it stood at the press
    for (int i = 0; i < moves; ++i) {
        pointer += QPoint(pick(9) - 4, pick(9) - 4);
        SendMouse(target, QEvent::MouseMove, pointer - (target->pos() - start), Qt::NoButton, button);
    }
    SendMouse(target, QEvent::MouseButtonRelease, pointer - (target->pos() - start), button, Qt::NoButton);
}

void RandomWalkTest::click(QWidget *target, Qt::MouseButton button)
{
    drag(target, button, 0);
}

// An author clicks into a box of the settings window before typing: the window is active, the box
// takes the focus (the start of its typing gesture, unless it had the focus already).
void RandomWalkTest::typeInto(QWidget *box)
{
    QWidget *window = box->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        QTest::qFail("the settings window does not become active", __FILE__, __LINE__);
    box->setFocus(Qt::MouseFocusReason);
}

std::vector<RandomWalkTest::Gesture> RandomWalkTest::gestures()
{
    SettingsWindow *w = m_editor->settings();
    PreviewWindow *p = m_editor->preview();
    EditorDocument &d = m_editor->document();
    const auto shownButton = [this, &d] {
        return previewChild(QStringLiteral("LButton%1").arg(pick(std::max(1, d.shownButtons()))));
    };
    std::vector<Gesture> all;
    all.push_back({"right drag of the buttons", [=, this, &d] {
                       const int moves = pick(3) == 0 ? 0 : 1 + pick(30);
                       note(QStringLiteral("right drag of the buttons, %1 moves").arg(moves));
                       const int before = d.undoStack().index();
                       drag(shownButton(), Qt::RightButton, moves);
                       return d.undoStack().index() == before; // the release lays out
                   }});
    all.push_back({"left click on a button", [=, this, &d] {
                       note(QStringLiteral("left click on a button"));
                       click(shownButton(), Qt::LeftButton);
                       return true;
                   }});
    all.push_back({"text area dragged", [=, this, &d] {
                       const int moves = pick(20);
                       note(QStringLiteral("text area dragged, %1 moves").arg(moves));
                       drag(previewChild(QStringLiteral("Label2")), Qt::LeftButton, moves);
                       return false;
                   }});
    all.push_back({"text area right click", [=, this, &d] {
                       note(QStringLiteral("right click on the text area"));
                       click(previewChild(QStringLiteral("Label2")), Qt::RightButton);
                       return false;
                   }});
    all.push_back({"text area double click", [=, this, &d] {
                       note(QStringLiteral("double click on the text area"));
                       QWidget *area = previewChild(QStringLiteral("Label2"));
                       SendMouse(area, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
                       SendMouse(area, QEvent::MouseButtonRelease, {4, 4}, Qt::LeftButton, Qt::NoButton);
                       SendMouse(area, QEvent::MouseButtonDblClick, {4, 4}, Qt::LeftButton, Qt::LeftButton);
                       SendMouse(area, QEvent::MouseButtonRelease, {4, 4}, Qt::LeftButton, Qt::NoButton);
                       return false;
                   }});
    all.push_back({"sizing handle", [=, this, &d] {
                       const int handle = pick(8), moves = pick(3) == 0 ? 0 : 1 + pick(15);
                       note(QStringLiteral("handle %1 dragged, %2 moves").arg(handle).arg(moves));
                       click(previewChild(QStringLiteral("Label2")), Qt::LeftButton); // selects it
                       drag(p->handle(handle), Qt::LeftButton, moves);
                       return true; // the press marks the menu
                   }});
    all.push_back({"minimise/exit control", [=, this, &d] {
                       const int moves = pick(20);
                       note(QStringLiteral("minimise/exit control dragged, %1 moves").arg(moves));
                       drag(previewChild(QStringLiteral("MinButt")), Qt::LeftButton, moves);
                       return false;
                   }});
    all.push_back({"background click", [=, this, &d] {
                       note(QStringLiteral("click on the background"));
                       QWidget *window = p->widget();
                       SendMouse(window, QEvent::MouseButtonPress, {1, window->height() - 2}, Qt::LeftButton,
                                 Qt::LeftButton);
                       SendMouse(window, QEvent::MouseButtonRelease, {1, window->height() - 2},
                                 Qt::LeftButton, Qt::NoButton);
                       return false;
                   }});
    all.push_back({"nudge", [=, this, &d] {
                       int image = pick(NudgePad::ImageCount);
                       if (image == NudgeCentre)
                           image = 0;
                       note(QStringLiteral("nudge %1 held for one move").arg(image));
                       NudgePad *pad = w->nudgePad();
                       const Point first = d.buttonPlace(0);
                       emit pad->pressed(image);
                       // The pad moves the button on its first 40 ms tick: waited for, not slept.
                       if (!QTest::qWaitFor([&] { return d.buttonPlace(0) != first; }, 5000))
                           QTest::qFail("a nudge held moved nothing", __FILE__, __LINE__);
                       emit pad->released(image);
                       return false;
                   }});
    all.push_back({"nudge centre", [=, this, &d] {
                       QString said;
                       for (int question = 0; question < 3; ++question) {
                           const bool yes = pick(2);
                           m_fixture->messages.answerNext(yes ? MessageAnswer::Yes : MessageAnswer::No);
                           said += yes ? QStringLiteral(" Yes") : QStringLiteral(" No");
                       }
                       note(QStringLiteral("nudge centre, answered%1").arg(said));
                       NudgePad *pad = w->nudgePad();
                       emit pad->pressed(NudgeCentre);
                       emit pad->released(NudgeCentre);
                       return true; // its release lays out, as every nudge's
                   }});
    all.push_back({"scroll bar", [=, this, &d] {
                       const auto which = SettingsBar(pick(4));
                       QScrollBar *bar = w->bar(which);
                       const int value = pick(3) == 0
                                             ? bar->value()
                                             : bar->minimum() + pick(bar->maximum() - bar->minimum() + 1);
                       note(QStringLiteral("scroll bar %1 to %2").arg(int(which)).arg(value));
                       bar->setValue(value);
                       return false;
                   }});
    all.push_back({"scroll bar page", [=, this, &d] {
                       const auto which = SettingsBar(pick(4));
                       note(QStringLiteral("scroll bar %1 paged").arg(int(which)));
                       w->bar(which)->triggerAction(pick(2) ? QAbstractSlider::SliderPageStepAdd
                                                            : QAbstractSlider::SliderPageStepSub);
                       return false;
                   }});
    all.push_back({"orientation", [=, this, &d] {
                       const int option = pick(2);
                       note(QStringLiteral("orientation %1 clicked").arg(option));
                       w->orientation(option)->click();
                       return true;
                   }});
    all.push_back({"Where?", [=, this, &d] {
                       const int option = pick(WhereMonitor::OptionCount);
                       note(QStringLiteral("Where? %1 clicked").arg(option));
                       w->where()->option(option)->click();
                       return true;
                   }});
    all.push_back({"animation", [=, this, &d] {
                       QComboBox *list = w->animationList();
                       const int index = pick(list->count());
                       note(QStringLiteral("animation %1 chosen").arg(index));
                       list->setCurrentIndex(index);
                       emit list->activated(index);
                       p->animationDriver()->finish();
                       return true;
                   }});
    all.push_back(
        {"caption typed", [=, this, &d] {
             static const char *const words[] = {"Sales", " CD", "Menu", " 2"};
             const QString typed = QLatin1String(words[pick(4)]);
             const bool replace = pick(2);
             note(QStringLiteral("caption %1 \"%2\"").arg(replace ? "replaced by" : "ends in", typed));
             QLineEdit *box = w->captionBox();
             typeInto(box);
             if (replace)
                 box->selectAll();
             else
                 box->end(false);
             QTest::keyClicks(box, typed);
             return false;
         }});
    all.push_back({"bitmap typed", [=, this, &d] {
                       static const char *const names[] = {"other.bmp", "back.bmp", "other.bmp", "back.bmp",
                                                           "nothing.bmp"};
                       const QString typed = QLatin1String(names[pick(5)]);
                       note(QStringLiteral("bitmap \"%1\" typed").arg(typed));
                       QLineEdit *box = w->bitmapBox();
                       typeInto(box);
                       box->selectAll();
                       QTest::keyClicks(box, typed);
                       return false;
                   }});
    return all;
}

// What holds after every gesture: Dirty is the marks' and the steps' (a mark lasts until the next
// undo, redo or save; the steps count from the stack's place at the last save); a menu that counts
// as saved composes the bytes last saved; a gesture that changed what Save writes leaves the menu
// marked changed.
void RandomWalkTest::checkAfterGesture(const Before &before, bool marks, bool saved, bool stepped)
{
    EditorDocument &d = m_editor->document();
    const QUndoStack &stack = d.undoStack();
    const bool pushed = !stepped && (stack.index() != before.index || stack.count() != before.count);
    if (pushed && before.index < m_cleanIndex)
        m_cleanIndex = -1; // the steps after the saved state are gone: it cannot be reached again
    if (saved) {
        m_savedBytes = FileBytes(m_menu);
        m_cleanIndex = d.undoStack().index();
        m_marked = false;
    } else if (stepped) {
        m_marked = false;
    }
    m_marked = m_marked || marks;
    const QByteArray now = Composed(d);
    const bool expected = m_marked || d.undoStack().index() != m_cleanIndex;
    QVERIFY2(d.dirty() == expected, qPrintable(QStringLiteral("Dirty is %1, the marks and steps say %2\n%3")
                                                   .arg(d.dirty())
                                                   .arg(expected)
                                                   .arg(trail())));
    if (!d.dirty())
        QVERIFY2(now == m_savedBytes,
                 qPrintable(QStringLiteral("saved, but Save would write other bytes\n") + trail()));
    if (now != before.bytes && !stepped) // an undo or a redo may come back to the file
        QVERIFY2(d.dirty(),
                 qPrintable(QStringLiteral("a change Save writes left the menu unmarked\n") + trail()));
    QVERIFY2(!m_editor->hasEnded(), qPrintable(trail()));
}

void RandomWalkTest::startSequence(int sequence)
{
    m_editor.reset();
    m_trail = {QStringLiteral("seed %1, sequence %2:").arg(Seed).arg(sequence)};
    EditorServices services;
    m_location = std::make_unique<ProgramLocation>(ProgramLocation::ForDirectory(m_fixture->programDir()));
    services.location = m_location.get();
    services.messages = &m_fixture->messages;
    m_dialogs = std::make_unique<WalkDialogs>(m_random, services);
    m_dialogs->note = [this](const QString &what) { note(QStringLiteral("  ") + what); };
    EditorEnvironment environment = m_fixture->environment();
    environment.dialogs = m_dialogs.get();
    m_editor = std::make_unique<Editor>(environment);
    QVERIFY(m_editor->start(QString()));
    QCoreApplication::processEvents();
    EditorDocument &d = m_editor->document();
    QVERIFY(!d.dirty());
    // What Save writes right after the start; the file itself once the editor has written it.
    m_startBytes = Composed(d);
    if (sequence > 0)
        QVERIFY2(m_startBytes == FileBytes(m_menu), "the editor does not read back what it saved");
    m_savedBytes = m_startBytes;
    m_cleanIndex = d.undoStack().index();
    m_marked = false;
}

// Save, everything undone and saved (the bytes the sequence started from), everything redone and
// saved (the bytes of the Save before), and the preview against the player's drawing of the file.
void RandomWalkTest::endSequence()
{
    EditorDocument &d = m_editor->document();
    SettingsWindow *w = m_editor->settings();
    w->saveButton()->click();
    const QByteArray end = FileBytes(m_menu);
    const int endIndex = d.undoStack().index();
    QCOMPARE(end, Composed(d));
    QVERIFY2(!d.dirty(), qPrintable(trail()));
    int undone = 0;
    while (d.undoStack().canUndo()) {
        d.undo();
        ++undone;
    }
    m_undone += undone;
    w->saveButton()->click();
    QVERIFY2(FileBytes(m_menu) == m_startBytes,
             qPrintable(QStringLiteral("undone %1 steps, Save wrote other bytes than the start's\n%2")
                            .arg(undone)
                            .arg(trail())));
    // To the end: the place of that Save (steps undone before it stay undone).
    while (d.undoStack().index() < endIndex && d.undoStack().canRedo())
        d.redo();
    w->saveButton()->click();
    if (FileBytes(m_menu) != end)
        qWarning("saved before: %s\nredone: %s", end.toPercentEncoding(" ").constData(),
                 FileBytes(m_menu).toPercentEncoding(" ").constData());
    QVERIFY2(FileBytes(m_menu) == end, qPrintable(QStringLiteral("redone to the end, Save wrote other bytes "
                                                                 "than the Save before\n") +
                                                  trail()));

    // The outline of the selection, a button's description and the focus mark of the button clicked
    // last are the editor's own.
    m_editor->preview()->animationDriver()->finish();
    d.setTextAreaSelected(false);
    m_editor->showDefaultText();
    if (QWidget *focused = m_editor->preview()->widget()->focusWidget())
        focused->clearFocus();
    QCoreApplication::processEvents();
    const QImage preview = m_editor->preview()->grabWithoutDecoration().convertToFormat(QImage::Format_RGB32);
    const QImage player =
        PlayerRendering(m_menu, QDir(m_fixture->userDir()).filePath(QStringLiteral("player.png")));
    if (!QFileInfo::exists(QDir(m_fixture->programDir()).filePath(QString::fromStdU16String(d.bitmap())))) {
        // A bitmap box that names no file: the preview keeps the last picture, the player refuses.
        QVERIFY2(player.isNull(), qPrintable(trail()));
        return;
    }
    ++m_picturesCompared;
    QVERIFY2(!player.isNull(), qPrintable(trail()));
    if (preview != player) {
        preview.save(QDir::temp().filePath(QStringLiteral("walk-preview.png")));
        player.save(QDir::temp().filePath(QStringLiteral("walk-player.png")));
    }
    QVERIFY2(preview == player,
             qPrintable(QStringLiteral(
                            "the preview is not the player's drawing of the saved file (walk-preview.png, "
                            "walk-player.png in the temporary folder)\n") +
                        trail()));
}

void RandomWalkTest::gesturesKeepUndoDirtyAndThePreviewExact()
{
    const int sequences = std::max(1, (Steps + GesturesPerSequence - 1) / GesturesPerSequence);
    int done = 0;
    for (int sequence = 0; sequence < sequences; ++sequence) {
        startSequence(sequence);
        if (QTest::currentTestFailed())
            return;
        EditorDocument &d = m_editor->document();
        const std::vector<Gesture> kinds = gestures();
        for (int g = 0; g < GesturesPerSequence && done < Steps; ++g, ++done) {
            const Before before{Composed(d), d.undoStack().index(), d.undoStack().count()};
            const int chosen = pick(int(kinds.size()) + 4);
            bool marks = false, saved = false, stepped = false;
            if (chosen < int(kinds.size())) {
                marks = kinds[size_t(chosen)].run();
            } else if (chosen == int(kinds.size())) {
                note(QStringLiteral("Save"));
                m_editor->settings()->saveButton()->click();
                saved = true;
            } else if (chosen == int(kinds.size()) + 1 && d.undoStack().canRedo()) {
                note(QStringLiteral("redo"));
                d.redo();
                stepped = true;
            } else if (d.undoStack().canUndo()) {
                note(QStringLiteral("undo"));
                d.undo();
                stepped = true;
            } else {
                note(QStringLiteral("undo with nothing to undo"));
                d.undo();
            }
            if (QTest::currentTestFailed())
                return;
            checkAfterGesture(before, marks, saved, stepped);
            if (QTest::currentTestFailed())
                return;
        }
        endSequence();
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d sequences, %d gestures, %d steps undone at their ends, %d previews compared", sequences, done,
          m_undone, m_picturesCompared);
}

// --seed and --steps are this test's own; QtTest sees the other arguments.
int main(int argc, char **argv)
{
    Seed = qEnvironmentVariableIsSet("LUMORA_WALK_SEED") ? qEnvironmentVariable("LUMORA_WALK_SEED").toUInt()
                                                         : Seed;
    Steps = qEnvironmentVariableIsSet("LUMORA_WALK_STEPS") ? qEnvironmentVariableIntValue("LUMORA_WALK_STEPS")
                                                           : Steps;
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        if (i + 1 < argc && qstrcmp(argv[i], "--seed") == 0) {
            Seed = QByteArray(argv[++i]).toUInt();
        } else if (i + 1 < argc && qstrcmp(argv[i], "--steps") == 0) {
            Steps = QByteArray(argv[++i]).toInt();
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = int(rest.size());
    QApplication app(restCount, rest.data());
    RandomWalkTest test;
    return QTest::qExec(&test, restCount, rest.data());
}

#include "test_randomwalk.moc"
