/*
 * Implements the editor's dialog port on top of one stored set of services, so code that holds the
 * port can run the dialogs without naming this class.
 */
#pragma once

#include "editor/dialogs/editordialogs.h"
#include "editor/editordialogsport.h"

namespace lumora {

// The real modal dialogs of editor/dialogs.
class RealEditorDialogs : public EditorDialogsPort {
  public:
    explicit RealEditorDialogs(const EditorServices &services) : m_services(services) {}

    bool editButton(EditorDocument &document, int index, QWidget *parent) override;
    bool editTextFormat(EditorDocument &document, const QString &shownText, QWidget *parent) override;
    bool open(EditorDocument &document, QWidget *parent) override;
    void save(EditorDocument &document, QWidget *parent) override;
    bool confirmExit(EditorDocument &document, QWidget *parent) override;

  private:
    // A copy: the object given to the constructor need not outlive this one.
    EditorServices m_services;
};

} // namespace lumora
