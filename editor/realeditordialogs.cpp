/*
 * Forwards each request of the editor to the dialog code, adding the stored services and handing
 * back the result where there is one.
 */
#include "editor/realeditordialogs.h"

#include <QString>

namespace lumora {

bool RealEditorDialogs::editButton(EditorDocument &document, int index, QWidget *parent)
{
    return EditButtonProperties(document, index, m_services, parent);
}

bool RealEditorDialogs::editTextFormat(EditorDocument &document, const QString &shownText, QWidget *parent)
{
    return EditTextFormat(document, m_services, parent, shownText);
}

bool RealEditorDialogs::open(EditorDocument &document, QWidget *parent)
{
    // Each call makes its own EditorFileActions, so nothing held in that object carries over to
    // the next call.
    return EditorFileActions(document, m_services, parent).open();
}

void RealEditorDialogs::save(EditorDocument &document, QWidget *parent)
{
    EditorFileActions(document, m_services, parent).save();
}

bool RealEditorDialogs::confirmExit(EditorDocument &document, QWidget *parent)
{
    return EditorFileActions(document, m_services, parent).confirmExit();
}

} // namespace lumora
