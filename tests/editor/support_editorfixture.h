#pragma once

#include "editor/editor.h"
#include "editor/editordialogsport.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "tests/support/scriptedmessages.h"

#include <QColor>
#include <QEvent>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace lumora::test {

// A mouse event sent straight to `target` at `pos` (its own coordinates), as the window system
// would deliver it.
void SendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held);

// Keeps which dialog was asked for; changes nothing, but for Open when it is told a menu to read.
class RecordingDialogs : public EditorDialogsPort {
  public:
    bool editButton(EditorDocument &, int index, QWidget *) override;
    bool editTextFormat(EditorDocument &, const QString &, QWidget *) override;
    bool open(EditorDocument &, QWidget *) override;
    void save(EditorDocument &, QWidget *) override;
    bool confirmExit(EditorDocument &, QWidget *) override;
    QStringList calls;
    bool exitAllowed = true;
    std::u16string opens; // not empty: Open reads this menu, as when it is chosen in the list
};

class RecordingShell : public Shell {
  public:
    int execute(const QString &file, const QString &parameters, const QString &directory) override;
    QStringList files;
    int result = ShellSuccess; // what every call answers
};

// A menu file's lines as the editor writes them, with `buttons` records after them.
struct MenuLines {
    QString caption = QStringLiteral("Fixture menu");
    QString bitmap = QStringLiteral("back.bmp");
    int displayPos = 0;
    int gap = 5, width = 120, height = 25;
    QString top = QStringLiteral("20"), left = QStringLiteral("30");
    int align = 0;
    int mnx1 = 200, mny1 = 4;
    QString defaultText = QStringLiteral("Welcome");
    QString fontSize = QStringLiteral("9.75");
    bool bold = false;
    int red = 255, green = 255, blue = 0;
    int ftx1 = 200, fty1 = 60, ftx2 = 380, fty2 = 160;
    int animation = 0;
    QStringList buttons = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
    QByteArray bytes() const;
};

// A program directory with menus and bitmaps, a user folder, and an editor started on them.
class EditorFixture {
  public:
    EditorFixture();
    QString programDir() const;
    // Works on an existing program directory (the demo medium's) instead of its own.
    void useProgramDir(const QString &directory) { m_programDir = directory; }
    QString userDir() const;
    void write(const QString &name, const QByteArray &bytes);
    void writeBitmap(const QString &name, QSize size, QColor colour);
    void markUsed(); // the first-use flag file is there
    EditorEnvironment environment(QSize screen = {1024, 768});
    // Starts an editor; null when start-up ended the program.
    std::unique_ptr<Editor> start(const QString &commandLine = QString(), QSize screen = {1024, 768});
    // Starts an editor, past its first use, on the menu of MenuLines as it stands over a 500 x 400
    // bitmap; null when start-up ended the program.
    std::unique_ptr<Editor> startOnPlainMenu();

    ScriptedMessages messages;
    RecordingDialogs dialogs;
    RecordingShell shell;

  private:
    QTemporaryDir m_dir;
    QString m_programDir;
};

} // namespace lumora::test
