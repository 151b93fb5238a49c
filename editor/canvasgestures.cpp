#include "editor/canvasgestures.h"

#include "editor/document/editordocument.h"
#include "editor/editor.h"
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

CanvasGestures::CanvasGestures(Editor &editor)
    : QObject(editor.preview()), m_editor(editor), m_buttons(editor.environment().twipp),
      m_textArea(editor.environment().twipp), m_handles(editor.environment().twipp),
      m_minExit(editor.environment().twipp)
{
    connectButtons();
    connectTextArea();
    connectHandles();
    connectMinExit();
    connectBackground();
}

void CanvasGestures::connectButtons()
{
    PreviewWindow *p = m_editor.preview();
    connect(p, &PreviewWindow::buttonPressed, this, [this](int, Qt::MouseButton button, QPoint pixels) {
        m_buttons.press(PressedOf(button), ToPoint(pixels));
    });
    connect(p, &PreviewWindow::buttonMoved, this, &CanvasGestures::buttonMoved);
    connect(p, &PreviewWindow::buttonReleased, this, [this](int) {
        m_buttons.release();
        m_editor.layOut();
    });
    connect(p, &PreviewWindow::buttonClicked, this, &CanvasGestures::buttonClicked);
}

void CanvasGestures::buttonMoved(int index, QPoint pixels)
{
    const ButtonEntry &entry = m_editor.document().button(index);
    m_editor.showText(entry.description.empty() ? m_editor.document().defaultText() : entry.description);
    const ButtonDrag::Move move = m_buttons.move(ToPoint(pixels));
    if (move.moveButtons)
        m_editor.document().moveShownButtons(move.offset);
    if (move.repaint)
        m_editor.preview()->widget()->repaint();
}

void CanvasGestures::buttonClicked(int index)
{
    m_curButt = index;
    m_editor.document().noteButtonClick();
    if (m_buttons.click())
        m_editor.dialogs().editButton(m_editor.document(), index, m_editor.preview()->widget());
}

void CanvasGestures::connectTextArea()
{
    PreviewWindow *p = m_editor.preview();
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
}

// Moving the text area changes what Save writes: the document marks the menu as changed.
void CanvasGestures::textAreaMoved(QPoint pixels)
{
    EditorDocument &d = m_editor.document();
    const std::optional<TextAreaEdges> edges =
        m_textArea.move(ToPoint(pixels), d.textArea(), d.shownTextArea());
    if (!edges) {
        m_editor.showDefaultText();
        return;
    }
    if (!(*edges == d.textArea()))
        d.setTextArea(*edges);
}

void CanvasGestures::editTextFormat()
{
    PreviewWindow *p = m_editor.preview();
    if (!m_editor.dialogs().editTextFormat(m_editor.document(), p->text(), p->widget()))
        return;
    // The dialog sets the text anew, so a new colour shows even on the same text.
    m_editor.showText(std::u16string());
    m_editor.showDefaultText();
}

void CanvasGestures::connectHandles()
{
    PreviewWindow *p = m_editor.preview();
    connect(p, &PreviewWindow::handlePressed, this, [this](int index) {
        m_handles.press(index);
        m_editor.document().noteHandlePress();
    });
    connect(p, &PreviewWindow::handleMoved, this, [this](int, QPoint pixels) { handleMoved(pixels); });
    connect(p, &PreviewWindow::handleReleased, this, [this](int) { m_handles.release(); });
}

void CanvasGestures::handleMoved(QPoint pixels)
{
    EditorDocument &d = m_editor.document();
    const std::optional<TextAreaEdges> edges = m_handles.move(ToPoint(pixels), d.textArea());
    if (edges && !(*edges == d.textArea()))
        d.setTextArea(*edges);
}

void CanvasGestures::connectMinExit()
{
    PreviewWindow *p = m_editor.preview();
    connect(p, &PreviewWindow::minExitPressed, this, &CanvasGestures::minExitPressed);
    connect(p, &PreviewWindow::minExitMoved, this, &CanvasGestures::minExitMoved);
    connect(p, &PreviewWindow::minExitReleased, this, [this] { m_minExit.release(); });
}

void CanvasGestures::minExitPressed(Qt::MouseButton button, QPoint pixels)
{
    select(false);
    if (m_minExit.press(PressedOf(button), ToPoint(pixels)))
        m_editor.say(QString::fromStdU16String(MinExitExplanation), MessageButtons::Ok, MessageIcon::None);
}

// Moving the control changes what Save writes: the document marks the menu as changed.
void CanvasGestures::minExitMoved(QPoint pixels)
{
    EditorDocument &d = m_editor.document();
    const std::optional<Point> place = m_minExit.move(ToPoint(pixels), d.minExit());
    if (place && !(*place == d.minExit()))
        d.setMinExit(*place);
}

void CanvasGestures::connectBackground()
{
    PreviewWindow *p = m_editor.preview();
    connect(p, &PreviewWindow::backgroundClicked, this, [this] {
        select(false);
        m_editor.showDefaultText();
    });
    connect(p, &PreviewWindow::backgroundMoved, &m_editor, &Editor::showDefaultText);
}

void CanvasGestures::select(bool selected)
{
    EditorDocument &d = m_editor.document();
    if (selected)
        d.setTextArea(d.textArea()); // TextSize: the text area and its decoration in place
    d.setTextAreaSelected(selected);
}

} // namespace lumora
