#include "wizard/model/finishwrite.h"

#include "authoring/menufilewrite.h"
#include "authoring/windowsbitmap.h"
#include "core/menuheader.h"
#include "core/menuwriter.h"
#include "platform/atomicfile.h"
#include "platform/folderfiles.h"
#include "platform/programlocation.h"
#include "wizard/model/finishcheck.h"
#include "wizard/model/finishcompose.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora::wizard {

const char *const BackgroundNotFoundText = "Background Image Not Found.";
const char *const GapReducedText =
    "Gap between buttons has been reduced\nto attempt to place buttons fully on background.";
const char *const MenuSavedText = "Menu successfully created and saved.";

namespace {

// The title of the wizard's message boxes.
const char *const MessageTitle = "Lumora Setup Wizard";

Message Say(const QString &text, MessageIcon icon = MessageIcon::None)
{
    return Message{QLatin1String(MessageTitle), text, icon, MessageButtons::Ok};
}

Message UnableToWrite()
{
    return Say(QString::fromUtf16(UnableToWriteMessage));
}

// The bitmap as a regular file of its folder, found without regard to letter case as on the
// systems menus are authored on; a folder, a pipe or a device is no bitmap.
QString FindBitmap(const FinishAnswers &answers)
{
    if (!IsPlainFileName(answers.background) || answers.backgroundDirectory.isEmpty()) {
        return {};
    }
    const QString found = FindCaseInsensitive(answers.backgroundDirectory, answers.background);
    return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
}

bool SameFolder(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

Message Refusal(const QString &text)
{
    return Say(text, MessageIcon::Exclamation);
}

// What the Windows player cannot show is refused here rather than found by the check later;
// what it shows is measured from its headers, so a large background is never decoded whole.
QString RefuseForWindows(const FinishAnswers &answers, const QString &bitmap, Size *size)
{
    const WindowsBitmapVerdict verdict = JudgeWindowsBitmapFile(bitmap);
    *size = verdict.size;
    if (verdict.readable)
        return {};
    return QStringLiteral("The Windows player cannot show the background image %1: %2.\n"
                          "Please save it as a BMP file.\nNo menu was written.")
        .arg(answers.background, QString::fromStdU16String(verdict.reason));
}

QString CopyFailedText(const QString &error)
{
    return QStringLiteral("The background image could not be copied into the program directory (%1).\n"
                          "No menu was written.")
        .arg(error);
}

// A second name for the bitmap that the copy replaces, so that it can be put back if the menu
// cannot take its place after it. Empty where the file system keeps no second name (FAT). A second
// name left by a Finish that was killed meanwhile is taken up again, and so removed afterwards.
QString KeepOldFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat old {};
    if (::lstat(native.constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString kept = path + QStringLiteral(".lumora-old-%1").arg(attempt);
        const QByteArray keptName = QFile::encodeName(kept);
        if (::link(native.constData(), keptName.constData()) == 0)
            return kept;
        struct stat there {};
        if (errno != EEXIST)
            break;
        if (::lstat(keptName.constData(), &there) == 0 && there.st_dev == old.st_dev &&
            there.st_ino == old.st_ino)
            return kept;
    }
    return {};
}

// The copy of the bitmap and the menu, replaced together: both are written whole and out to the
// disk before either name changes, so a full disk or a failed copy leaves both older files as
// they were. When not ok, the error is the copy's reason, or empty when the menu failed (the
// wizard's own message says that).
Outcome ReplaceBoth(AtomicFile *copy, QIODevice &source, AtomicFile &menu, std::string_view bytes)
{
    if (copy) {
        if (!copy->begin())
            return Failed(copy->errorString());
        if (const Outcome written = WriteStream(*copy, source); !written.ok)
            return written;
    }
    if (!menu.begin() || !menu.write(bytes))
        return Failed({});
    if (copy && !copy->writeOut())
        return Failed(copy->errorString());
    if (!menu.writeOut())
        return Failed({});
    const QString kept = copy ? KeepOldFile(copy->path()) : QString();
    if (copy && !copy->commit()) {
        if (!kept.isEmpty())
            QFile::remove(kept);
        return Failed(copy->errorString());
    }
    const bool placed = menu.commit();
    if (!kept.isEmpty()) {
        const QByteArray keptName = QFile::encodeName(kept);
        if (placed)
            ::unlink(keptName.constData());
        else
            ::rename(keptName.constData(), QFile::encodeName(copy->path()).constData());
    }
    return placed ? Succeeded() : Failed({});
}

} // namespace

FinishOutcome WriteWizardMenu(const FinishAnswers &answers, const QString &programDirectory)
{
    FinishOutcome outcome;
    const QString bitmap = FindBitmap(answers);
    if (bitmap.isEmpty()) {
        outcome.result = FinishResult::BackgroundMissing;
        outcome.messages.push_back(Say(QLatin1String(BackgroundNotFoundText)));
        return outcome;
    }
    outcome.file = QDir(programDirectory).filePath(answers.fileName);
    if (!IsPlainFileName(answers.fileName)) {
        outcome.messages.push_back(UnableToWrite());
        return outcome;
    }
    Size size;
    QString refusal = RefuseAnswers(answers);
    if (refusal.isEmpty())
        refusal = RefuseForWindows(answers, bitmap, &size);
    if (!refusal.isEmpty()) {
        outcome.messages.push_back(Refusal(refusal));
        return outcome;
    }
    outcome.layout = LayOutFinishedMenu(size, answers);
    const std::string bytes =
        ComposeMenuDefinition(ComposeWizardMenu(answers, outcome.layout), Writer::SetupWizard);

    const QString copyPath = QDir(programDirectory).filePath(answers.background);
    const bool copies =
        !SameFolder(answers.backgroundDirectory, programDirectory) && !SameFolder(bitmap, copyPath);
    QFile source(bitmap);
    if (copies && !source.open(QIODevice::ReadOnly)) {
        outcome.messages.push_back(Refusal(CopyFailedText(source.errorString())));
        return outcome;
    }
    // A link in the program directory is replaced by the file, never written through.
    AtomicFile copy(copyPath, AtomicFile::Links::Replace);
    AtomicFile menu(outcome.file, AtomicFile::Links::Replace);
    const Outcome replaced = ReplaceBoth(copies ? &copy : nullptr, source, menu, bytes);
    if (!replaced.ok) {
        outcome.messages.push_back(replaced.error.isEmpty() ? UnableToWrite()
                                                            : Refusal(CopyFailedText(replaced.error)));
        return outcome;
    }
    outcome.copied = copies;
    outcome.result = FinishResult::Written;
    if (outcome.layout.gapReduced) {
        outcome.messages.push_back(Say(QLatin1String(GapReducedText)));
    } else {
        outcome.beep = true;
    }
    outcome.messages.push_back(Say(QLatin1String(MenuSavedText)));
    return outcome;
}

} // namespace lumora::wizard
