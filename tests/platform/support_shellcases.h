#pragma once

#include "support_desktopsetup.h"

#include <QObject>
#include <QString>

#include <functional>

// The cases each player's shell is held against: the real xdg-mime and xdg-open against a
// private setup whose handler logs what it receives.
// The medium:  autorun.inf  menu/ (the program directory)  Docs/Guide.TXT  Docs/Manual.pdf
//              Tools/Record.SH (logs its arguments and working directory)  Tools/Broken.exe
//              Tools/Stranded.sh (a script whose interpreter is missing)
class ShellCases : public QObject {
    Q_OBJECT

  public:
    // The shell under test: opens `file` for the program directory `programDirectory` (native).
    using Shell = std::function<int(const QString &programDirectory, const QString &file,
                                    const QString &parameters, const QString &directory)>;
    explicit ShellCases(Shell shell) : m_shell(std::move(shell)) {}

  private slots:
    void initTestCase();
    void init();
    void openHandsTheNativePathToTheHandler_data();
    void openHandsTheNativePathToTheHandler();
    void webAddress_data();
    void webAddress();
    void missingTargetIsNotFound_data();
    void missingTargetIsNotFound();
    void typeWithoutApplicationHasNoAssociation();
    void programStartsWithItsArgumentsAndDirectory_data();
    void programStartsWithItsArgumentsAndDirectory();
    void onlyWhatTheSystemRunsIsStarted();
    void aProgramThatCannotStartIsAnError();
    void hostileCommandIsOnlyAFileName_data();
    void hostileCommandIsOnlyAFileName();

  private:
    QString medium(const QString &relative) const { return m_setup.path("medium/" + relative); }
    int execute(const QString &file, const QString &parameters = {}, const QString &directory = {});
    bool markerExists() const;

    Shell m_shell;
    DesktopSetup m_setup;
};
