/*
 * Checks a medium for problems and packs it into an ISO image or a folder. Both verbs start with
 * Locate, and the MediumPlace it finds is passed to everything after it. RunCheck prints the
 * report of CheckMedium and takes its status from it. RunPack first rules out targets that clash
 * with the medium, then makes a PackPlan, drops from the report what that plan supplies, and hands
 * place and plan to WriteImage or WriteFolder if nothing refuses. Problems and progress of a pack
 * go to standard error, which leaves standard output to the result.
 */
#include "tools/mediumverbs.h"

#include "medium/autoruninf.h"
#include "medium/folderlayout.h"
#include "medium/isoimage.h"
#include "medium/mediumcheck.h"
#include "medium/sourcewalk.h"
#include "platform/atomicfile.h"
#include "tools/progressbar.h"
#include "tools/tooloutput.h"
#include "tools/usage.h"
#include "tools/verbcommandline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace lumora {

namespace {

QJsonObject ReportJson(const MediumReport &report)
{
    QJsonArray problems;
    for (const Problem &p : report.problems) {
        // A problem with no line of its own has a line of 0 or less, which becomes JSON null
        // rather than a number a script might look up.
        problems.append(QJsonObject{{"severity", SeverityName(p.severity())},
                                    {"code", ProblemCodeName(p.code)},
                                    {"file", p.file},
                                    {"line", p.line > 0 ? QJsonValue(p.line) : QJsonValue()},
                                    {"message", p.message}});
    }
    return {{"medium", report.medium},
            {"menus", QJsonArray::fromStringList(report.menus)},
            {"problems", problems}};
}

// The caller picks the stream: for a check the problems are the result, for a pack they must stay
// out of the JSON on standard output.
void PrintProblems(std::FILE *stream, const MediumReport &report)
{
    for (const Problem &p : report.problems)
        PrintLine(stream, ProblemLine(p));
}

QString Summary(const MediumReport &report)
{
    const qsizetype errors = ErrorCount(report.problems);
    // Whatever is not an error counts as a warning: 5 problems with 2 errors give 3 warnings.
    const auto warnings = report.problems.size() - errors;
    return QStringLiteral("%1: %2 error(s), %3 warning(s) in %4 menu(s)")
        .arg(report.medium)
        .arg(errors)
        .arg(warnings)
        .arg(report.menus.size());
}

// Prints the reason for a failure itself, so callers return UsageError without a message of their
// own.
std::optional<MediumPlace> Locate(const QString &medium)
{
    QString whyNot;
    std::optional<MediumPlace> place = LocateMedium(medium, &whyNot);
    if (!place)
        PrintError(whyNot);
    return place;
}

// What ParsePack lets through keeps two rules: exactly one of `image` and `folder` is filled,
// which is how later code tells the two kinds of pack apart, and `removeLeftovers` is set only
// along with `folder`.
struct PackArguments {
    QString medium;
    QString image;
    QString folder;
    QString label;
    bool force = false;
    bool json = false;
    bool removeLeftovers = false;
};

std::optional<PackArguments> ParsePack(const QStringList &words)
{
    VerbCommandLine line({ValueOption(QStringLiteral("o"), QStringLiteral("IMAGE.iso")),
                          ValueOption(QStringLiteral("into"), QStringLiteral("FOLDER")),
                          ValueOption(QStringLiteral("label"), QStringLiteral("NAME")),
                          FlagOption(QStringLiteral("force")), FlagOption(QStringLiteral("json")),
                          FlagOption(QStringLiteral("delete"))});
    // A repeated -o or --into is refused, while a repeated --label is not counted and its last
    // value wins.
    if (!line.parse(words) || line.operands().size() != 1 || line.values(QStringLiteral("o")).size() > 1 ||
        line.values(QStringLiteral("into")).size() > 1)
        return std::nullopt;
    // The values follow the order in which the fields are declared. The last three are all bool,
    // so swapping two of them would still build and quietly change their meaning.
    const PackArguments parsed{line.operands().first(),
                               line.value(QStringLiteral("o")),
                               line.value(QStringLiteral("into")),
                               line.value(QStringLiteral("label")),
                               line.isSet(QStringLiteral("force")),
                               line.isSet(QStringLiteral("json")),
                               line.isSet(QStringLiteral("delete"))};
    // The two isEmpty() results are equal when neither target is given and when both are, so one
    // comparison refuses both cases.
    if (parsed.medium.isEmpty() || parsed.image.isEmpty() == parsed.folder.isEmpty())
        return std::nullopt;
    if (parsed.removeLeftovers && parsed.folder.isEmpty())
        return std::nullopt; // an image holds only the medium anyway
    return parsed;
}

// The folder itself or one below it, links resolved as far as the path exists.
bool IsInside(const QString &path, const QString &folder)
{
    QString existing = QFileInfo(path).absoluteFilePath();
    QString rest;
    // Climbs to the nearest existing ancestor, since canonicalFilePath() is empty for a path that
    // does not exist. With only /m/disc there, /m/disc/new/a.iso leaves `existing` at /m/disc and
    // `rest` at "new/a.iso/"; cleanPath then drops the last slash.
    while (!QFileInfo::exists(existing) && existing != QDir::rootPath()) {
        rest = QFileInfo(existing).fileName() + u'/' + rest;
        existing = QFileInfo(existing).absolutePath();
    }
    const QString resolved = QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + u'/' + rest);
    const QString base = QFileInfo(folder).canonicalFilePath();
    // The slash in the prefix keeps a neighbour out: /m/disc2 begins with /m/disc but is not
    // inside it.
    return resolved == base || resolved.startsWith(base + u'/');
}

QStringList AddedPaths(const PackPlan &plan)
{
    QStringList paths;
    for (const AddedFile &added : plan.added)
        paths.append(added.path);
    return paths;
}

QString Megabytes(qint64 bytes)
{
    // One MB is 1048576 bytes here, so 1572864 bytes read "1.5 MB".
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

// A warning about something that the pack itself puts on the medium: no autorun.inf, or an
// autorun.inf that starts the Windows player the pack adds.
bool SuppliedByPack(const Problem &problem, const MediumPlace &place, const PackPlan &plan)
{
    // Any other kind of problem stays in the report, whatever the pack adds.
    if (problem.code != ProblemCode::AutorunMissing)
        return false;
    const QStringList added = AddedPaths(plan);
    if (added.contains(QLatin1String("autorun.inf")))
        return true;
    QFile file;
    // The file takes over the descriptor and closes it on destruction. The close() below is for a
    // descriptor that was obtained but that QFile would not open. Without a readable autorun.inf
    // nothing shows that the pack helps, so the problem stays.
    const int descriptor = place.autorun.isEmpty() ? -1 : OpenRegularFile(place.autorun);
    if (descriptor < 0 || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    // At most the first 64 KiB are read. Backslashes become slashes to match the form of the
    // plan's paths, and case is ignored: BIN\Play.exe in the file matches an added bin/play.exe.
    const QString program = AutorunProgram(ParseAutorunInf(file.read(64 * 1024)).open).replace(u'\\', u'/');
    return std::any_of(added.begin(), added.end(),
                       [&](const QString &path) { return path.compare(program, Qt::CaseInsensitive) == 0; });
}

// Works on its own copy of the report and keeps the order of the remaining problems. RunPack
// decides on the filtered report, so a problem dropped here neither gets printed nor blocks the
// pack.
MediumReport WithoutWhatPackSupplies(MediumReport report, const MediumPlace &place, const PackPlan &plan)
{
    report.problems.erase(std::remove_if(report.problems.begin(), report.problems.end(),
                                         [&](const Problem &p) { return SuppliedByPack(p, place, plan); }),
                          report.problems.end());
    return report;
}

// `shown` has to be in the form that Problem::file uses, which is why RunPack passes its path
// through MediumPlace::shown(). A mere warning about the file does not count, as it would not
// explain a refusal.
bool NamedAsError(const MediumReport &report, const QString &shown)
{
    return std::any_of(report.problems.begin(), report.problems.end(),
                       [&](const Problem &p) { return p.severity() == Severity::Error && p.file == shown; });
}

int WriteImage(const PackArguments &arguments, const MediumPlace &place, const PackPlan &plan)
{
    if (QFileInfo(arguments.image).isDir())
        return Fail(UsageError, QStringLiteral("%1 is a folder").arg(arguments.image));
    // Drawn on standard error, so that output redirected from standard output holds the result
    // alone. finish() runs before either outcome is reported, so the bar is ended before more text
    // follows.
    ProgressBar bar(stderr);
    const ImageResult result = WriteIsoImage(place.root, plan, arguments.image,
                                             [&bar](qint64 done, qint64 total) { bar.show(done, total); });
    bar.finish();
    if (!result.ok)
        return Fail(Refused, QStringLiteral("cannot write %1: %2").arg(arguments.image, result.error));
    if (arguments.json) {
        PrintJson({{"image", arguments.image},
                   {"bytes", double(result.bytes)},
                   {"files", result.files},
                   {"label", plan.label},
                   {"written", QJsonArray::fromStringList(AddedPaths(plan))}});
    } else {
        const QStringList added = AddedPaths(plan);
        PrintLine(stdout,
                  QStringLiteral("%1: %2, %3 files, label %4%5")
                      .arg(arguments.image, Megabytes(result.bytes))
                      .arg(result.files)
                      .arg(plan.label,
                           added.isEmpty() ? QString() : QStringLiteral("; added ") + added.join(", ")));
    }
    return Done;
}

// Prints one list at most: leftovers if there are some, else what was removed. With both empty the
// loop runs over an empty list and nothing is printed.
void PrintLeftovers(const QString &folder, const LayoutResult &result)
{
    if (!result.leftovers.isEmpty()) {
        PrintLine(stdout,
                  QStringLiteral("%1 holds %2 file(s) or folder(s) the medium does not have, left alone "
                                 "(--delete removes them):")
                      .arg(folder)
                      .arg(result.leftovers.size()));
    } else if (!result.removed.isEmpty()) {
        PrintLine(stdout, QStringLiteral("removed from %1 what the medium does not have:").arg(folder));
    }
    for (const QString &path : result.leftovers.isEmpty() ? result.removed : result.leftovers)
        PrintLine(stdout, QStringLiteral("  ") + path);
}

int WriteFolder(const PackArguments &arguments, const MediumPlace &place, const PackPlan &plan)
{
    // Leftovers are removed only if --delete was given; otherwise they come back in the result to
    // be listed.
    const LayoutResult result =
        LayOutMedium(place.root, plan, arguments.folder, LayoutOptions{arguments.removeLeftovers});
    if (!result.ok)
        return Fail(
            Refused,
            QStringLiteral("cannot lay the medium out in %1: %2").arg(arguments.folder, result.error));
    if (arguments.json) {
        PrintJson({{"folder", arguments.folder},
                   {"bytes", double(result.bytes)},
                   {"files", result.files},
                   {"label", plan.label},
                   {"copied", QJsonArray::fromStringList(result.copied)},
                   {"replaced", QJsonArray::fromStringList(result.replaced)},
                   {"leftovers", QJsonArray::fromStringList(result.leftovers)},
                   {"removed", QJsonArray::fromStringList(result.removed)},
                   {"written", QJsonArray::fromStringList(AddedPaths(plan))}});
    } else {
        PrintLine(stdout,
                  QStringLiteral("%1: %2 of %3 files copied or written, %4 of them replacing a different "
                                 "file there (%5)")
                      .arg(arguments.folder)
                      .arg(result.copied.size())
                      .arg(result.files)
                      .arg(result.replaced.size())
                      .arg(Megabytes(result.bytes)));
        PrintLeftovers(arguments.folder, result);
    }
    return Done;
}

} // namespace

int RunCheck(const QStringList &words)
{
    VerbCommandLine line({FlagOption(QStringLiteral("json"))});
    // Exactly one medium is taken; none or two get the usage.
    if (!line.parse(words) || line.operands().size() != 1)
        return RefuseUsage(Verb::Check);
    const std::optional<MediumPlace> place = Locate(line.operands().first());
    if (!place)
        return UsageError;
    const MediumReport report = CheckMedium(*place);
    if (line.isSet(QStringLiteral("json"))) {
        PrintJson(ReportJson(report));
    } else {
        PrintProblems(stdout, report);
        PrintLine(stdout, Summary(report));
    }
    // Warnings alone still give Done, so a script sees a failure only for errors.
    return HasErrors(report.problems) ? Refused : Done;
}

// The order of the steps matters: the target is tested before anything is planned or written,
// problems are printed before any refusal that rests on them, and the refusal that --force cannot
// lift comes before those it can.
int RunPack(const QStringList &arguments)
{
    const std::optional<PackArguments> parsed = ParsePack(arguments);
    if (!parsed)
        return RefuseUsage(Verb::Pack);
    const std::optional<MediumPlace> place = Locate(parsed->medium);
    if (!place)
        return UsageError;
    // ParsePack has left exactly one of the two filled.
    const QString target = parsed->image.isEmpty() ? parsed->folder : parsed->image;
    if (IsInside(target, place->root))
        return Fail(
            UsageError,
            QStringLiteral("%1 lies inside the medium %2: it would pack itself").arg(target, place->named));
    // The reverse of the test above: with the medium in /s/disc, `--into /s --delete` would find
    // the medium itself among the things to remove. Without --delete nothing is removed, so such a
    // folder is allowed.
    if (parsed->removeLeftovers && IsInside(place->root, parsed->folder))
        return Fail(UsageError, QStringLiteral("%1 holds the medium %2: --delete would remove it")
                                    .arg(parsed->folder, place->named));
    if (!parsed->image.isEmpty() && KindOfWriteTarget(parsed->image) == WriteTarget::NotAFile)
        return Fail(UsageError, QStringLiteral("%1 is a device, not a file: write the image with a burning "
                                               "program, or use --into with the stick's folder")
                                    .arg(parsed->image));
    // The plan comes first because the report is filtered by what the plan adds.
    const PackPlan plan = PlanPack(*place, parsed->label);
    const MediumReport report = WithoutWhatPackSupplies(CheckMedium(*place), *place, plan);
    PrintProblems(stderr, report);
    // What cannot be read whole is never packed, forced or not: the pack would lose it. The check
    // has named most of it already.
    for (const SourceProblem &problem : plan.sources.problems) {
        // Skips a source that the printed report already names as an error, so that it is not
        // reported twice. The plan holds the path as encoded bytes relative to the root; it is
        // decoded and made absolute before the comparison.
        if (!NamedAsError(report, place->shown(place->root + u'/' + QFile::decodeName(problem.path))))
            PrintError(QStringLiteral("%1/%2").arg(place->named, problem.message));
    }
    if (!plan.sources.problems.isEmpty())
        return Fail(Refused, QStringLiteral("not packed: %1 file(s), folder(s) or link(s) of the medium "
                                            "cannot be put on it as they are (--force does not change that)")
                                 .arg(plan.sources.problems.size()));
    // Looks at the filtered report, so errors are what is left after the pack's own additions are
    // taken into account.
    if (HasErrors(report.problems) && !parsed->force)
        return Fail(Refused, QStringLiteral("not packed: the medium has errors (--force packs it anyway)"));
    // The plan's error is printed even under --force, which then goes on with the plan as it
    // stands.
    if (!plan.ok) {
        PrintError(plan.error);
        if (!parsed->force)
            return Refused;
    }
    // These never stop the pack and do not change its exit status.
    for (const QString &warning : plan.warnings)
        PrintError(QStringLiteral("warning: ") + warning);
    return parsed->image.isEmpty() ? WriteFolder(*parsed, *place, plan) : WriteImage(*parsed, *place, plan);
}

} // namespace lumora
