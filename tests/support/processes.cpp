/*
 * Starts the built lumotool and collects what it printed. PlayerRendering and PlayerDump go
 * through Lumotool and turn a failed run into an empty result; AsOrdinaryUser forks the test
 * itself instead.
 */
#include "tests/support/processes.h"

#include <QDebug>
#include <QJsonDocument>
#include <QProcess>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace lumora::test {

ToolRun Lumotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(LUMORA_BINARY_DIR "/tools/lumotool"), arguments);
    ToolRun run;
    run.finished = process.waitForFinished(ToolTimeoutMs) && process.exitStatus() == QProcess::NormalExit;
    // Also taken when the tool crashed or never started, where the kill does nothing. After a
    // time-out the second wait lets the killed process end before its output is read.
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

int AsOrdinaryUser(const QString &folder, const std::function<int()> &body)
{
    if (geteuid() != 0)
        return body();
    if (QProcess::execute(QStringLiteral("chown"),
                          {QStringLiteral("-R"), QStringLiteral("65534:65534"), folder}) != 0)
        return 97;
    // Text still buffered at the fork would otherwise be printed twice, by parent and child.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user is changed, the process may no longer change its
        // group.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(99);
        const int result = body();
        std::fflush(nullptr);
        // Leaves without the exit handlers and static destructors copied from the parent, hence
        // the flush above. Only the low eight bits reach the parent, so a body answering 256 would
        // read as 0.
        _exit(result);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

QImage PlayerRendering(const QString &menuPath, const QString &output)
{
    const ToolRun run =
        Lumotool({QStringLiteral("render"), menuPath, QStringLiteral("-o"), output, QStringLiteral("--twipp"),
                  QStringLiteral("15"), QStringLiteral("--screen"), QStringLiteral("1024x768")});
    if (!run.finished || run.exitCode != 0) {
        qWarning() << run.err;
        return {};
    }
    return QImage(output).convertToFormat(QImage::Format_RGB32);
}

QJsonObject PlayerDump(const QString &menuPath)
{
    const ToolRun run = Lumotool({QStringLiteral("dump"), menuPath});
    if (!run.finished || run.exitCode != 0)
        return {};
    return QJsonDocument::fromJson(run.out).object();
}

} // namespace lumora::test
