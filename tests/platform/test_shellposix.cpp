/*
 * Runs the shared shell cases against PosixShell, building a fresh shell for the given program
 * directory on each call, and exits with QtTest's result.
 */
#include "platform/shellposix.h"

#include "support_shellcases.h"

#include <QCoreApplication>
#include <QTest>

using namespace lumora;

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    ShellCases cases([](const QString &programDirectory, const QString &file, const QString &parameters,
                        const QString &directory) {
        PosixShell shell(ProgramLocation::ForDirectory(programDirectory));
        return shell.execute(file, parameters, directory);
    });
    return QTest::qExec(&cases, argc, argv);
}
