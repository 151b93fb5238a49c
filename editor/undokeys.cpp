/*
 * Ties the undo and redo keys to one document from two sides. Each window added gets its own
 * shortcuts, which call the document's undo() and redo(); each box handed over gets an event
 * filter that keeps it from claiming those keys. Both sides read the same key constants, so they
 * agree on which keys count.
 */
#include "editor/undokeys.h"

#include "editor/document/editordocument.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace lumora {

namespace {

const QKeySequence UndoKey(Qt::CTRL | Qt::Key_Z);
const QKeySequence RedoKeys[] = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                 QKeySequence(Qt::CTRL | Qt::Key_Y)};

bool IsUndoOrRedo(const QKeyEvent &key)
{
    const QKeySequence pressed(key.keyCombination());
    return pressed == UndoKey || pressed == RedoKeys[0] || pressed == RedoKeys[1];
}

} // namespace

UndoKeys::UndoKeys(EditorDocument &document, QObject *parent) : QObject(parent), m_document(document) {}

void UndoKeys::addWindow(QWidget *window)
{
    // The window owns its shortcuts, so they go with it; the document is held by reference and
    // must outlive their use.
    auto *undo = new QShortcut(UndoKey, window);
    undo->setContext(Qt::WindowShortcut);
    connect(undo, &QShortcut::activated, this, [this] { m_document.undo(); });
    for (const QKeySequence &keys : RedoKeys) {
        auto *redo = new QShortcut(keys, window);
        redo->setContext(Qt::WindowShortcut);
        connect(redo, &QShortcut::activated, this, [this] { m_document.redo(); });
    }
}

void UndoKeys::leaveKeysToWindow(QWidget *box)
{
    box->installEventFilter(this);
}

// A box takes its undo keys before the window's shortcuts see them: an override event left
// unaccepted gives them to the window.
bool UndoKeys::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride || !IsUndoOrRedo(*static_cast<QKeyEvent *>(event)))
        return false;
    event->ignore();
    return true;
}

} // namespace lumora
