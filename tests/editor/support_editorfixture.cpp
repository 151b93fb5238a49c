#include "support_editorfixture.h"

#include "editor/document/editordocument.h"
#include "editor/document/readeditormenu.h"
#include "tests/support/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QWidget>

namespace lumora::test {

// Delivery is synchronous: the target's handlers have run when this returns, so a test can check
// the outcome at once, and the event can live on the stack.
void SendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

bool RecordingDialogs::editButton(EditorDocument &, int index, QWidget *)
{
    calls.append(QStringLiteral("button %1").arg(index));
    return false;
}

bool RecordingDialogs::editTextFormat(EditorDocument &, const QString &, QWidget *)
{
    calls.append(QStringLiteral("format"));
    return false;
}

// With no file set in opens it returns false and leaves the document alone. Otherwise it really
// loads that menu, and the result tells whether it was found.
bool RecordingDialogs::open(EditorDocument &document, QWidget *)
{
    calls.append(QStringLiteral("open"));
    if (opens.empty())
        return false;
    document.setMenuFile(opens);
    const bool found = ReadEditorMenu(document).found;
    // Loading is ended whether or not the menu was found.
    document.setLoadingMenu(false);
    return found;
}

void RecordingDialogs::save(EditorDocument &, QWidget *)
{
    calls.append(QStringLiteral("save"));
}

bool RecordingDialogs::confirmExit(EditorDocument &, QWidget *)
{
    calls.append(QStringLiteral("exit"));
    return exitAllowed;
}

int RecordingShell::execute(const QString &file, const QString &, const QString &)
{
    files.append(file);
    return result;
}

// The format is positional, one value per line, so the order here must not change. 25 header lines
// come first, then five per button, then an empty one: two buttons give 25 + 10 + 1 = 36 lines.
QByteArray MenuLines::bytes() const
{
    QStringList lines = {QStringLiteral("Lumora Programmer Menu Definition File. Version: 4.0.0"),
                         caption,
                         bitmap,
                         QString::number(displayPos),
                         QString::number(gap),
                         QString::number(width),
                         QString::number(height),
                         top,
                         left,
                         QString::number(align),
                         QString::number(mnx1),
                         QString::number(mny1),
                         defaultText,
                         fontSize,
                         bold ? QStringLiteral("True") : QStringLiteral("False"),
                         QStringLiteral("False"),
                         QStringLiteral("False"),
                         QString::number(red),
                         QString::number(green),
                         QString::number(blue),
                         QString::number(ftx1),
                         QString::number(fty1),
                         QString::number(ftx2),
                         QString::number(fty2),
                         QString::number(animation)};
    for (const QString &button : buttons) {
        // A button "Sub" gets the description "About Sub"; its second and fourth lines stay empty.
        lines << button << QString() << QStringLiteral("0") << QString()
              << QStringLiteral("About %1").arg(button);
    }
    lines << QString();
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

EditorFixture::EditorFixture()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("menu"));
    QDir(m_dir.path()).mkpath(QStringLiteral("user"));
}

// A folder set in m_programDir takes precedence over the temporary one, for writing files as well
// as for the environment.
QString EditorFixture::programDir() const
{
    if (!m_programDir.isEmpty())
        return m_programDir;
    return m_dir.filePath(QStringLiteral("menu"));
}

QString EditorFixture::userDir() const
{
    return m_dir.filePath(QStringLiteral("user"));
}

// Replaces a file of the same name; the content is flushed and closed when the QFile goes out of
// scope.
void EditorFixture::write(const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(programDir()).filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

void EditorFixture::writeBitmap(const QString &name, QSize size, QColor colour)
{
    WriteBitmap(QDir(programDir()).filePath(name), size, colour);
}

// The flag goes into the same folder that environment() passes as the user folder.
void EditorFixture::markUsed()
{
    QFile flag(QDir(userDir()).filePath(QLatin1String(FirstUseFlagName)));
    flag.open(QIODevice::WriteOnly);
    flag.write("used\r\n");
}

// The environment holds pointers to the fixture's own recorders, so the fixture must outlive an
// editor built from it.
EditorEnvironment EditorFixture::environment(QSize screen)
{
    EditorEnvironment environment;
    environment.location = m_programDir.isEmpty()
                               ? ProgramLocation::ForDirectory(programDir(), m_dir.path(), QLatin1Char('D'))
                               : ProgramLocation::ForDirectory(m_programDir);
    environment.messages = &messages;
    environment.shell = &shell;
    environment.dialogs = &dialogs;
    environment.twipp = 15;
    environment.screenPixels = screen;
    environment.userFolder = userDir();
    return environment;
}

// Null means the editor declined to start; that editor is already destroyed by then.
std::unique_ptr<Editor> EditorFixture::start(const QString &commandLine, QSize screen)
{
    auto editor = std::make_unique<Editor>(environment(screen));
    if (!editor->start(commandLine))
        return nullptr;
    return editor;
}

std::unique_ptr<Editor> EditorFixture::startOnPlainMenu()
{
    markUsed();
    writeBitmap(QStringLiteral("back.bmp"), {500, 400}, Qt::darkBlue);
    write(QStringLiteral("lumorun.ini"), MenuLines().bytes());
    return start();
}

} // namespace lumora::test
