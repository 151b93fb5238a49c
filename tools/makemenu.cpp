/*
 * Turns a file of JSON answers into a menu file in a program directory and reports the outcome as
 * JSON. RunMake parses the words, then refuses in turn an unreadable or oversized answers file,
 * answers that do not parse, a target that is not a folder, and a menu name held by something
 * other than a file. WriteWizardMenu is called after these checks, so a usage error leaves the
 * target untouched. The outcome goes to standard output even when the writing was refused; its
 * first message then goes to standard error too.
 */
#include "tools/makemenu.h"

#include "platform/atomicfile.h"
#include "tools/tooloutput.h"
#include "tools/usage.h"
#include "tools/verbcommandline.h"
#include "tools/wizardanswers.h"
#include "wizard/model/finishwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace lumora {

namespace {

// An answers file is a few kilobytes; anything far beyond is not one.
constexpr qint64 MaxAnswersSize = 16 * 1024 * 1024;

struct MakeArguments {
    QString answers;
    QString into;
};

// One ANSWERS, which may begin with a dash, and --into once.
std::optional<MakeArguments> ParseMakeArguments(const QStringList &words)
{
    VerbCommandLine line({ValueOption(QStringLiteral("into"), QStringLiteral("PROGRAMDIR"))},
                         QStringLiteral("--"));
    // The values are counted because value() would quietly take the last one: `--into a --into b`
    // gives two and is refused.
    if (!line.parse(words) || line.operands().size() != 1 || line.values(QStringLiteral("into")).size() != 1)
        return std::nullopt;
    const MakeArguments parsed{line.operands().first(), line.value(QStringLiteral("into"))};
    // An empty word still counts as an operand or a value, so `make "" --into x` passes the counts
    // above and is stopped here.
    if (parsed.answers.isEmpty() || parsed.into.isEmpty())
        return std::nullopt;
    return parsed;
}

QJsonObject OutcomeJson(const wizard::FinishOutcome &outcome, int gap)
{
    QJsonArray messages;
    for (const Message &message : outcome.messages)
        messages.append(message.text);
    // The layout's gap is reported only for a written menu; otherwise the caller's `gap`, the one
    // from the answers, stands in.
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
    if (!parsed)
        return RefuseUsage(Verb::Make);
    QFile file(parsed->answers);
    // isFile() comes before open(), which on a pipe could wait for a writer.
    if (!QFileInfo(parsed->answers).isFile() || !file.open(QIODevice::ReadOnly))
        return Fail(UsageError, QStringLiteral("cannot read %1").arg(parsed->answers));
    // Tested before readAll() brings the contents into memory; exactly 16777216 bytes still pass.
    if (file.size() > MaxAnswersSize)
        return Fail(UsageError, QStringLiteral("%1 is too large for a file of answers").arg(parsed->answers));
    const ParsedAnswers answers = ParseWizardAnswers(file.readAll(), QDir::currentPath());
    if (!answers.ok)
        return Fail(UsageError, QStringLiteral("%1: %2").arg(parsed->answers, answers.error));
    if (!QFileInfo(parsed->into).isDir())
        return Fail(UsageError, QStringLiteral("%1 is not a folder").arg(parsed->into));

    const QString programDirectory = QFileInfo(parsed->into).absoluteFilePath();
    // A menu file is a file: a device or a pipe under its name is never replaced (a link there is,
    // by the menu, whatever it names).
    if (const QString menu = QDir(programDirectory).filePath(answers.answers.fileName);
        KindOfWriteTarget(menu, AtomicFile::Links::Replace) == WriteTarget::NotAFile)
        return Fail(UsageError, QStringLiteral("%1 is a device, not a file: no menu was written").arg(menu));
    const wizard::FinishOutcome outcome = wizard::WriteWizardMenu(answers.answers, programDirectory);
    PrintJson(OutcomeJson(outcome, answers.answers.gap));
    // A refusal may carry no message; standard error then gets the bare "lumotool: " prefix, and
    // the status still tells.
    if (outcome.result != wizard::FinishResult::Written)
        return Fail(Refused, outcome.messages.empty() ? QString() : outcome.messages.front().text);
    return Done;
}

} // namespace lumora
