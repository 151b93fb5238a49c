#pragma once

#include "platform/shell.h"
#include "tests/support/scriptedinput.h"
#include "tests/support/scriptedmessages.h"
#include "wizard/filelocator.h"
#include "wizard/wizardwindow.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace lumora::test {

// Answers the locator from a list (an exhausted list cancels) and keeps what it was asked.
class ScriptedLocator : public wizard::FileLocator {
  public:
    wizard::LocatorAnswer locate(const wizard::LocatorRequest &request) override
    {
        asked.append(request);
        return answers.isEmpty() ? wizard::LocatorAnswer{} : answers.takeFirst();
    }
    QList<wizard::LocatorRequest> asked;
    QList<wizard::LocatorAnswer> answers;
};

// Keeps what it was asked to open.
class RecordingShell : public Shell {
  public:
    int execute(const QString &file, const QString &, const QString &) override
    {
        opened.append(file);
        return ShellSuccess;
    }
    QStringList opened;
};

// A wizard on a medium of its own (a folder with autorun.inf, drive D:, the program directory
// D:\lumorun), with scripted answers, started and shown.
struct WizardFixture {
    // `files` are created empty in the program directory before the wizard starts; without
    // `marked` the medium has no autorun.inf yet; `menuName` is the menu named on the command line.
    explicit WizardFixture(const QStringList &files = {}, bool marked = true, const QString &menuName = {});

    QString mediumRoot() const { return folder.path(); }
    QString programDirectory() const { return folder.filePath(QStringLiteral("lumorun")); }
    wizard::WizardWindow &window() { return *wizard; }
    // A control by its name; one of a stage not shown yet is looked for once every stage is built,
    // as the window builds them, with their start values.
    template <typename T> T *child(const QString &name)
    {
        T *found = wizard->findChild<T *>(name);
        if (!found) {
            buildEveryStage();
            found = wizard->findChild<T *>(name);
        }
        if (!found) {
            qFatal("no child %s", qPrintable(name));
        }
        return found;
    }
    void buildEveryStage();
    void click(const QString &button);
    // Next or Back n times, through the buttons.
    void nextTimes(int n);
    void backTimes(int n);

    QTemporaryDir folder;
    ScriptedMessages messages;
    ScriptedInput input;
    ScriptedLocator locator;
    RecordingShell shell;
    std::unique_ptr<wizard::WizardWindow> wizard;
};

void CreateFile(const QString &path);

} // namespace lumora::test
