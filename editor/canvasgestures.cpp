#include "editor/canvasgestures.h"

#include "editor/document/editorcommands.h"
#include "editor/document/editordocument.h"
#include "editor/editordialogsport.h"
#include "editor/previewwindow.h"
#include "platform/messages.h"

#include <QWidget>

namespace lumora {

namespace {

PressedButton PressedOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return PressedButton::Right;
    case Qt::MiddleButton:
        return PressedButton::Middle;
    default:
        return PressedButton::Left;
    }
}

Point ToPoint(QPoint p)
{
    return {p.x(), p.y()};
}

} // namespace

CanvasGestures::CanvasGestures(EditorDocument &document, PreviewWindow &preview, EditorDialogsPort &dialogs,
                               EditorSay say)
    : QObject(&preview), m_document(document), m_preview(preview), m_dialogs(dialogs), m_say(std::move(say)),
      m_buttons(document.twipp()), m_textArea(document.twipp()), m_handles(document.twipp()),
      m_minExit(document.twipp())
{
    connectButtons();
    connectTextArea();
    connectHandles();
    connectMinExit();
    connectBackground();
}

void CanvasGestures::connectButtons()
{
    PreviewWindow *p = &m_preview;
    connect(p, &PreviewWindow::buttonPressed, this, [this](int, Qt::MouseButton button, QPoint pixels) {
        m_buttons.press(PressedOf(button), ToPoint(pixels));
        m_buttonGesture = m_document.startGesture();
    });
    connect(p, &PreviewWindow::buttonMoved, this, &CanvasGestures::buttonMoved);
    // The release lays the buttons out from the first one's new place, as the end of the drag's
    // one step.
    connect(p, &PreviewWindow::buttonReleased, this, [this](int) {
        m_buttons.release();
        SettleButtons(m_document, m_buttonGesture);
        m_buttonGesture = 0;
    });
    connect(p, &PreviewWindow::buttonClicked, this, &CanvasGestures::buttonClicked);
}

void CanvasGestures::buttonMoved(int index, QPoint pixels)
{
    const MenuButton &entry = m_document.button(index);
    showText(entry.description.empty() ? m_document.defaultText() : entry.description);
    const ButtonDrag::Move move = m_buttons.move(ToPoint(pixels));
    // Moved buttons are a change of the document, which the preview paints at once; the window is
    // painted here only where the buttons stay. The moves of one drag are one step.
    if (move.moveButtons) {
        MoveButtons(m_document, m_document.buttonPlace(0) + move.offset, ButtonsFollow::Together,
                    m_buttonGesture);
    } else if (move.repaint) {
        m_preview.widget()->repaint();
    }
}

void CanvasGestures::buttonClicked(int index)
{
    m_curButt = index;
    m_document.noteButtonClick();
    if (m_buttons.click())
        m_dialogs.editButton(m_document, index, m_preview.widget());
}

void CanvasGestures::connectTextArea()
{
    PreviewWindow *p = &m_preview;
    connect(p, &PreviewWindow::textAreaPressed, this, &CanvasGestures::textAreaPressed);
    connect(p, &PreviewWindow::textAreaMoved, this, &CanvasGestures::textAreaMoved);
    connect(p, &PreviewWindow::textAreaReleased, this, [this] {
        if (m_textArea.release())
            editTextFormat();
    });
    connect(p, &PreviewWindow::textAreaDoubleClicked, this, &CanvasGestures::editTextFormat);
}

void CanvasGestures::textAreaPressed(Qt::MouseButton button, QPoint pixels)
{
    select(true);
    m_textArea.press(PressedOf(button), ToPoint(pixels));
    m_areaGesture = m_document.startGesture();
}

// Moving the text area changes what Save writes: one step for the whole drag.
void CanvasGestures::textAreaMoved(QPoint pixels)
{
    EditorDocument &d = m_document;
    const std::optional<TextEdges> edges = m_textArea.move(ToPoint(pixels), d.textArea(), d.shownTextArea());
    if (!edges) {
        showDefaultText();
        return;
    }
    ChangeTextArea(d, *edges, m_areaGesture);
}

void CanvasGestures::editTextFormat()
{
    PreviewWindow *p = &m_preview;
    if (!m_dialogs.editTextFormat(m_document, p->text(), p->widget()))
        return;
    // The dialog sets the text anew, so a new colour shows even on the same text.
    showText(std::u16string());
    showDefaultText();
}

void CanvasGestures::connectHandles()
{
    PreviewWindow *p = &m_preview;
    connect(p, &PreviewWindow::handlePressed, this, [this](int index) {
        m_handles.press(index);
        m_areaGesture = m_document.startGesture();
        m_document.noteHandlePress();
    });
    connect(p, &PreviewWindow::handleMoved, this, [this](int, QPoint pixels) { handleMoved(pixels); });
    connect(p, &PreviewWindow::handleReleased, this, [this](int) { m_handles.release(); });
}

void CanvasGestures::handleMoved(QPoint pixels)
{
    EditorDocument &d = m_document;
    const std::optional<TextEdges> edges = m_handles.move(ToPoint(pixels), d.textArea());
    if (edges)
        ChangeTextArea(d, *edges, m_areaGesture);
}

void CanvasGestures::connectMinExit()
{
    PreviewWindow *p = &m_preview;
    connect(p, &PreviewWindow::minExitPressed, this, &CanvasGestures::minExitPressed);
    connect(p, &PreviewWindow::minExitMoved, this, &CanvasGestures::minExitMoved);
    connect(p, &PreviewWindow::minExitReleased, this, [this] { m_minExit.release(); });
}

void CanvasGestures::minExitPressed(Qt::MouseButton button, QPoint pixels)
{
    select(false);
    m_minExitGesture = m_document.startGesture();
    if (m_minExit.press(PressedOf(button), ToPoint(pixels))) {
        m_say(QString::fromStdU16String(MinExitExplanation), MessageButtons::Ok, MessageIcon::None,
              QString());
    }
}

// Moving the control changes what Save writes: one step for the whole drag.
void CanvasGestures::minExitMoved(QPoint pixels)
{
    EditorDocument &d = m_document;
    const std::optional<Point> place = m_minExit.move(ToPoint(pixels), d.minExit());
    if (place)
        ChangeMinExit(d, *place, m_minExitGesture);
}

void CanvasGestures::connectBackground()
{
    PreviewWindow *p = &m_preview;
    connect(p, &PreviewWindow::backgroundClicked, this, [this] {
        select(false);
        showDefaultText();
    });
    connect(p, &PreviewWindow::backgroundMoved, this, &CanvasGestures::showDefaultText);
}

// The text area's text is set only when it differs from the text shown.
void CanvasGestures::showText(const std::u16string &text)
{
    m_preview.setText(QString::fromStdU16String(text));
}

void CanvasGestures::showDefaultText()
{
    showText(m_document.defaultText());
}

void CanvasGestures::select(bool selected)
{
    EditorDocument &d = m_document;
    if (selected)
        d.setTextArea(d.textArea()); // TextSize: the text area and its decoration in place
    d.setTextAreaSelected(selected);
}

} // namespace lumora
