/*
 * Lays out a medium in a temporary folder, starts a wizard on it and drives it through its own
 * buttons. The constructor makes the files before the window, then hands the window pointers to
 * the scripted members, which are declared ahead of it and so outlive it.
 */
#include "support_wizardfixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTest>

namespace lumora::test {

void CreateFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot create %s", qPrintable(path));
    }
}

WizardFixture::WizardFixture(const QStringList &files, bool marked, const QString &menuName)
{
    if (marked) {
        CreateFile(folder.filePath(QStringLiteral("autorun.inf")));
    }
    QDir().mkpath(programDirectory());
    for (const QString &name : files) {
        CreateFile(QDir(programDirectory()).filePath(name));
    }
    // The environment belongs to the whole process, so a value set outside could reach the wizard
    // under test.
    qunsetenv("LUMORA_DRIVE");
    wizard::WizardEnvironment environment;
    environment.location = ProgramLocation::ForDirectory(programDirectory());
    environment.menuName = menuName;
    environment.messages = &messages;
    environment.input = &input;
    environment.locator = &locator;
    environment.shell = &shell;
    environment.twipp = 15;
    environment.screenPixels = QSize(1024, 768);
    wizard = std::make_unique<wizard::WizardWindow>(environment);
    wizard->start();
}

void WizardFixture::buildEveryStage()
{
    for (int i = 0; i < wizard::WizardWindow::StageCount; ++i) {
        // Called only for its effect: asking for a panel builds its stage.
        wizard->panel(i);
    }
}

void WizardFixture::click(const QString &button)
{
    // A disabled button ignores click(), so pressing Next on the last stage changes nothing.
    child<QAbstractButton>(button)->click();
}

void WizardFixture::nextTimes(int n)
{
    for (int i = 0; i < n; ++i) {
        click(QStringLiteral("Command1_1"));
    }
}

void WizardFixture::backTimes(int n)
{
    for (int i = 0; i < n; ++i) {
        click(QStringLiteral("Command1_0"));
    }
}

} // namespace lumora::test
