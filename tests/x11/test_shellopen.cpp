#include "tests/platform/support_shellcases.h"
#include "x11/shellopen.h"

#include <QCoreApplication>
#include <QTest>

// The X11 player's shell against the Qt player's cases: the same targets, the same results.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    ShellCases cases([](const QString &programDirectory, const QString &file, const QString &parameters,
                        const QString &directory) {
        qputenv("LUMORA_PROGRAM_DIR", programDirectory.toLocal8Bit());
        return lumora::x11::ShellOpen(lumora::x11::ProgramPlaceFromEnvironment(), file.toStdU16String(),
                                      parameters.toStdU16String(), directory.toStdU16String());
    });
    return QTest::qExec(&cases, argc, argv);
}
