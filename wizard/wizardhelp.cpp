/*
 * Finds the help page by trying the folders in order and opens the first match through the shell,
 * or shows a message.
 */
#include "wizard/wizardhelp.h"

#include "platform/messages.h"
#include "platform/shell.h"
#include "wizard/model/wizardtitle.h"

#include <QDir>
#include <QFileInfo>

namespace lumora::wizard {

namespace {

const QString HelpName = QStringLiteral("lumohelp.html");

} // namespace

QString WizardHelpPage(const ProgramLocation &location, const QString &executableDirectory)
{
    QStringList folders{location.nativeDirectory()};
    // An empty directory is skipped, since the relative share path would otherwise be looked up
    // from the current working directory.
    if (!executableDirectory.isEmpty()) {
        folders.append(executableDirectory);
        folders.append(QDir(executableDirectory).filePath(QStringLiteral("../share/lumora/help")));
    }
    for (const QString &folder : folders) {
        const QString page = FindCaseInsensitive(folder, HelpName);
        // A folder that happens to bear the page's name is passed over and the search goes on.
        if (!page.isEmpty() && QFileInfo(page).isFile()) {
            // Resolves the ".." of the share folder: /opt/x/bin/../share becomes /opt/x/share.
            return QDir::cleanPath(QFileInfo(page).absoluteFilePath());
        }
    }
    return {};
}

QString HelpMissingText()
{
    return QStringLiteral("The help page lumohelp.html was not found beside the wizard.");
}

void OpenWizardHelp(const ProgramLocation &location, const QString &executableDirectory, Shell *shell,
                    MessageService &messages)
{
    const QString page = WizardHelpPage(location, executableDirectory);
    // A null shell ends in the same message, even when the page was found.
    if (page.isEmpty() || !shell) {
        messages.show({WizardTitle(), HelpMissingText(), MessageIcon::Exclamation, MessageButtons::Ok});
        return;
    }
    shell->execute(page, QString(), QString());
}

} // namespace lumora::wizard
