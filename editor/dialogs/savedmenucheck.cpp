#include "editor/dialogs/savedmenucheck.h"

#include "editor/dialogs/dialogtexts.h"
#include "medium/mediumcheck.h"

#include <QFileInfo>

namespace lumora {

std::optional<Message> SavedMenuProblemsMessage(const QString &savedPath)
{
    const QFileInfo saved(savedPath);
    QList<Problem> problems = CheckSavedMenu(saved.absolutePath(), saved.fileName());
    if (!HasErrors(problems))
        return std::nullopt;
    QStringList lines{
        QStringLiteral("The menu is saved, but on the medium the player will find these problems:"),
        QString()};
    for (Problem problem : problems) {
        problem.file = saved.fileName(); // the menu the author has in front of them
        lines.append(ProblemLine(problem));
    }
    return EditorNote(lines.join(u'\r'));
}

} // namespace lumora
