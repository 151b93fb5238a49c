#include "tools/makemenu.h"

#include "platform/atomicfile.h"
#include "tools/wizardanswers.h"
#include "wizard/model/finishwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace lumora {

namespace {

constexpr int Refused = 1;
constexpr int UsageError = 2;
// An answers file is a few kilobytes; anything far beyond is not one.
constexpr qint64 MaxAnswersSize = 16 * 1024 * 1024;

const char *const MakeUsage = "usage: lumotool make ANSWERS.json --into PROGRAMDIR\n";

int Fail(int code, const QString &text)
{
    std::fprintf(stderr, "lumotool: %s\n", qPrintable(text));
    return code;
}

struct MakeArguments {
    QString answers;
    QString into;
};

std::optional<MakeArguments> ParseMakeArguments(const QStringList &arguments)
{
    MakeArguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--into") && i + 1 < arguments.size() && parsed.into.isEmpty()) {
            parsed.into = arguments[++i];
        } else if (!arguments[i].startsWith(QLatin1String("--")) && parsed.answers.isEmpty()) {
            parsed.answers = arguments[i];
        } else {
            return std::nullopt;
        }
    }
    if (parsed.answers.isEmpty() || parsed.into.isEmpty())
        return std::nullopt;
    return parsed;
}

QJsonObject OutcomeJson(const wizard::FinishOutcome &outcome, int gap)
{
    QJsonArray messages;
    for (const Message &message : outcome.messages)
        messages.append(message.text);
    return {{"file", outcome.file},
            {"copied", outcome.copied},
            {"gap", outcome.result == wizard::FinishResult::Written ? outcome.layout.gap : gap},
            {"gapReduced", outcome.layout.gapReduced},
            {"messages", messages}};
}

} // namespace

int RunMake(const QStringList &arguments)
{
    const std::optional<MakeArguments> parsed = ParseMakeArguments(arguments);
    if (!parsed) {
        std::fputs(MakeUsage, stderr);
        return UsageError;
    }
    QFile file(parsed->answers);
    if (!QFileInfo(parsed->answers).isFile() || !file.open(QIODevice::ReadOnly))
        return Fail(UsageError, QStringLiteral("cannot read %1").arg(parsed->answers));
    if (file.size() > MaxAnswersSize)
        return Fail(UsageError, QStringLiteral("%1 is too large for a file of answers").arg(parsed->answers));
    const ParsedAnswers answers = ParseWizardAnswers(file.readAll(), QDir::currentPath());
    if (!answers.answers)
        return Fail(UsageError, QStringLiteral("%1: %2").arg(parsed->answers, answers.error));
    if (!QFileInfo(parsed->into).isDir())
        return Fail(UsageError, QStringLiteral("%1 is not a folder").arg(parsed->into));

    const QString programDirectory = QFileInfo(parsed->into).absoluteFilePath();
    // A menu file is a file: a device or a pipe under its name is never replaced (a link there is,
    // by the menu, whatever it names).
    if (const QString menu = QDir(programDirectory).filePath(answers.answers->fileName);
        KindOfWriteTarget(menu, AtomicFile::Links::Replace) == WriteTarget::NotAFile)
        return Fail(UsageError, QStringLiteral("%1 is a device, not a file: no menu was written").arg(menu));
    const wizard::FinishOutcome outcome = wizard::WriteWizardMenu(*answers.answers, programDirectory);
    std::fputs(
        QJsonDocument(OutcomeJson(outcome, answers.answers->gap)).toJson(QJsonDocument::Compact).constData(),
        stdout);
    std::fputc('\n', stdout);
    if (outcome.result != wizard::FinishResult::Written)
        return Fail(Refused, outcome.messages.empty() ? QString() : outcome.messages.front().text);
    return 0;
}

} // namespace lumora
