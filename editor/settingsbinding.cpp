/*
 * Ties the controls of the settings window to the editor's document in both directions. What the
 * author does in a control reaches the document as a step through ChangeSetting() or, for the file
 * name and the default box, through a plain setter; showDocument() carries the document's values
 * back into the controls. Handlers that also fire when the program sets a control first compare
 * its value with the document's and stop when they agree, which ends the round trip. Bars and text
 * boxes pass a gesture from m_gestures along, so that one drag or one stretch of typing counts as
 * one step.
 */
#include "editor/settingsbinding.h"

#include "authoring/storabletext.h"
#include "editor/document/editorcommands.h"
#include "editor/document/editordocument.h"
#include "editor/editor.h"
#include "editor/editordialogsport.h"
#include "editor/pathcharacterguard.h"
#include "editor/previewwindow.h"
#include "editor/settingswindow.h"
#include "editor/wheremonitor.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace lumora {

namespace {

QString PathMessage(bool bitmapBox)
{
    return QStringLiteral("You cannot enter path information into this box\r\n"
                          "So just don't you try...\r\n\r\n") +
           (bitmapBox ? QStringLiteral("You have to move the image to the")
                      : QStringLiteral("You have to save the INI file to the")) +
           QStringLiteral("\r\ndirectory where this program is, Sorry.");
}

void SetBox(QLineEdit *box, PathCharacterGuard *guard, const std::u16string &value)
{
    // QLineEdit::setText() moves the cursor to the end and drops the selection, so a box that
    // already shows the value is left alone: the author may be typing in the middle of it.
    const QString text = QString::fromStdU16String(value);
    if (box->text() == text)
        return;
    // The document's name is shown as it stands, even with a path character in it; a plain
    // setText() would put it through the guard.
    if (guard) {
        guard->setTextUnguarded(text);
    } else {
        box->setText(text);
    }
}

} // namespace

// The settings window is the parent and so deletes the binding. The editor's settings window,
// document and preview must exist before this runs, as the connections reach for them at once.
SettingsBinding::SettingsBinding(Editor &editor)
    : QObject(editor.settings()), m_editor(editor), m_gestures(editor.document())
{
    connectBars();
    connectBoxes();
    connectOptions();
    connectButtons();
}

void SettingsBinding::connectBars()
{
    SettingsWindow *w = m_editor.settings();
    const std::pair<SettingsBar, Setting> bars[] = {
        {SettingsBar::Count, Setting::ButtonCount},
        {SettingsBar::Gap, Setting::Gap},
        {SettingsBar::Width, Setting::ButtonWidth},
        {SettingsBar::Height, Setting::ButtonHeight},
    };
    for (const auto &[which, setting] : bars) {
        QScrollBar *bar = w->bar(which);
        QLabel *label = w->barLabel(which);
        m_gestures.watchBar(bar);
        // The label is set before the comparison, so it also follows values that come from the
        // document. Say the document holds 8: a drag to 9 shows "9", differs from 8 and makes a
        // step; when showDocument() later sets the bar back to a document value of 8, the label
        // shows "8" and the handler stops there.
        connect(bar, &QScrollBar::valueChanged, this, [this, label, bar, setting](int value) {
            label->setText(QString::number(value));
            EditorDocument &d = m_editor.document();
            if (value == ValueOf(d, setting).number)
                return; // the bar shows the document's value
            // The step lays out; a bar held down is one step.
            ChangeSetting(d, setting, {value, {}, {}}, m_gestures.gesture(bar));
        });
    }
}

void SettingsBinding::connectBoxes()
{
    SettingsWindow *w = m_editor.settings();
    m_gestures.watchBox(w->captionBox());
    m_gestures.watchBox(w->bitmapBox());
    connect(w->captionBox(), &QLineEdit::textChanged, this, [this](const QString &text) {
        const std::u16string caption = text.toStdU16String();
        if (caption == m_editor.document().caption())
            return; // the box shows the document's caption
        // A new caption is what Save writes too: a step, the typing in the box one step.
        ChangeSetting(m_editor.document(), Setting::Caption, {0, {}, caption},
                      m_gestures.gesture(m_editor.settings()->captionBox()));
        activateSettings();
    });
    // A character the menu file cannot store would be saved as "?": named once the caption is typed.
    connect(w->captionBox(), &QLineEdit::editingFinished, this, [this] {
        // The caption is already in the document by now; the message only names the characters and
        // takes nothing back.
        const QString outside = UnstorableCharacters(m_editor.settings()->captionBox()->text());
        if (!outside.isEmpty())
            m_editor.say(UnstorableTextMessage(QStringLiteral("menu caption"), outside), MessageButtons::Ok,
                         MessageIcon::Exclamation);
    });
    connect(w->bitmapBox(), &QLineEdit::textChanged, this, &SettingsBinding::bitmapChanged);
    // The file name goes straight into the document, without ChangeSetting() and without a
    // gesture.
    connect(w->fileNameBox(), &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.toStdU16String() != m_editor.document().fileName())
            m_editor.document().setFileName(text.toStdU16String());
    });
    connect(w->bitmapGuard(), &PathCharacterGuard::refused, this, [this] { refusePathCharacter(true); });
    connect(w->fileNameGuard(), &PathCharacterGuard::refused, this, [this] { refusePathCharacter(false); });
    connect(w->defaultBox(), &QCheckBox::toggled, this, [this](bool on) {
        if (on != m_editor.document().useDefault())
            m_editor.document().setUseDefault(on);
    });
}

// A name that names no file changes nothing but the text, until it does.
void SettingsBinding::bitmapChanged(const QString &text)
{
    const std::u16string name = text.toStdU16String();
    if (name == m_editor.document().bitmap())
        return; // the box shows the document's name
    ChangeSetting(m_editor.document(), Setting::Bitmap, {0, {}, name},
                  m_gestures.gesture(m_editor.settings()->bitmapBox()));
    activateSettings();
}

void SettingsBinding::refusePathCharacter(bool bitmapBox)
{
    m_editor.say(PathMessage(bitmapBox), MessageButtons::Ok, MessageIcon::None);
}

void SettingsBinding::connectOptions()
{
    SettingsWindow *w = m_editor.settings();
    for (int i = 0; i < 2; ++i) {
        // clicked comes from the author's click, not from a button being checked by the program,
        // so no comparison with the document is needed. The first button sends {0, 0}, the second
        // {1, 1}.
        connect(w->orientation(i), &QRadioButton::clicked, this, [this, i] {
            ChangeSetting(m_editor.document(), Setting::Orientation, {i, i == 0 ? 0 : 1, {}});
        });
    }
    connect(w->where(), &WhereMonitor::clicked, this, [this](int option) {
        ChangeSetting(m_editor.document(), Setting::Place, {option, {}, {}});
    });
    // activated also comes when the author picks the entry already shown, so picking it again
    // replays the animation.
    connect(w->animationList(), &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= EditorDocument::AnimationEntries)
            return;
        // The choice must be in the document before the animation is played.
        ChangeSetting(m_editor.document(), Setting::Animation, {0, index, {}});
        m_editor.playAnimation();
    });
    connect(m_editor.preview(), &PreviewWindow::animationFinished, this, [this] {
        QComboBox *list = m_editor.settings()->animationList();
        list->setEnabled(true);
        list->setFocus(Qt::OtherFocusReason);
    });
}

// Counterpart of the animationFinished handler: the list stays disabled while the animation runs,
// so no other entry can be picked in it, and the window itself takes the focus until the handler
// gives it back to the list.
void SettingsBinding::animationStarted()
{
    SettingsWindow *w = m_editor.settings();
    w->animationList()->setEnabled(false);
    w->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

void SettingsBinding::connectButtons()
{
    SettingsWindow *w = m_editor.settings();
    connect(w->viewHelpButton(), &QPushButton::clicked, &m_editor, &Editor::openHelp);
    connect(w, &SettingsWindow::helpRequested, &m_editor, &Editor::openHelp);
    // The preview is a window of its own with its own F1 shortcut, so it needs a separate
    // connection.
    connect(m_editor.preview(), &PreviewWindow::helpRequested, &m_editor, &Editor::openHelp);
    connect(w->openButton(), &QPushButton::clicked, this,
            [this] { m_editor.dialogs().open(m_editor.document(), m_editor.settings()); });
    connect(w->saveButton(), &QPushButton::clicked, this,
            [this] { m_editor.dialogs().save(m_editor.document(), m_editor.settings()); });
    connect(w->exitButton(), &QPushButton::clicked, &m_editor, &Editor::requestExit);
    // The answer goes back through the pointer, so this has to run directly inside the signal, not
    // queued. Once the editor has ended, the close is accepted without asking for the exit a
    // second time.
    connect(w, &SettingsWindow::closeRequested, this,
            [this](bool *accept) { *accept = m_editor.hasEnded() || m_editor.requestExit(); });
    connect(w, &SettingsWindow::minimisedChanged, this,
            [this](bool minimised) { m_editor.preview()->widget()->setVisible(!minimised); });
}

void SettingsBinding::activateSettings()
{
    SettingsWindow *w = m_editor.settings();
    // A window that is hidden, as when the document changes before it is first shown, is not
    // activated.
    if (w->isVisible())
        w->activateWindow();
}

// The controls take the document's values. A control's reaction to a value that the document
// already holds does nothing, so no flag keeps them quiet.
void SettingsBinding::showDocument()
{
    const EditorDocument &d = m_editor.document();
    SettingsWindow *w = m_editor.settings();
    // A scroll bar clamps what it is given, so the document's value must lie within the bar's
    // range: a clamped number would differ from the document's and be written back as a step.
    w->bar(SettingsBar::Count)->setValue(d.buttonCount());
    w->bar(SettingsBar::Gap)->setValue(d.gap());
    w->bar(SettingsBar::Width)->setValue(d.buttonWidth());
    w->bar(SettingsBar::Height)->setValue(d.buttonHeight());
    SetBox(w->bitmapBox(), w->bitmapGuard(), d.bitmap());
    SetBox(w->captionBox(), nullptr, d.caption());
    SetBox(w->fileNameBox(), w->fileNameGuard(), d.fileName());
    w->defaultBox()->setChecked(d.useDefault());
    // A choice the document leaves open is passed on as -1, which matches neither orientation
    // button (0 and 1).
    w->selectOrientation(d.alignOption().value_or(-1));
    w->where()->select(d.displayPos());
    w->setAnimationIndex(d.animation().value_or(-1));
}

} // namespace lumora
