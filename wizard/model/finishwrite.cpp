#include "wizard/model/finishwrite.h"

#include "core/menuheader.h"
#include "platform/atomicfile.h"
#include "platform/menufilesave.h"
#include "platform/programlocation.h"
#include "wizard/model/finishcompose.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <optional>

namespace lumora::wizard {

const char *const BackgroundNotFoundText = "Background Image Not Found.";
const char *const UnableToWriteText = "Unable to write, please check filename entered and try again";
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

bool HoldsPathCharacter(const QString &name)
{
    return name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/')) ||
           name.contains(QLatin1Char(':'));
}

// A name that names a file of the folder itself: no path character, not "." or "..".
bool IsPlainName(const QString &name)
{
    return !name.isEmpty() && !HoldsPathCharacter(name) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

// The bitmap as a regular file of its folder, found without regard to letter case as on the
// systems menus are authored on; a folder, a pipe or a device is no bitmap.
QString FindBitmap(const FinishAnswers &answers)
{
    if (!IsPlainName(answers.background) || answers.backgroundDirectory.isEmpty()) {
        return {};
    }
    const QString found = FindCaseInsensitive(answers.backgroundDirectory, answers.background);
    return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
}

// The bitmap's size in pixels, from a full decoding so that a file the player cannot show is
// found out here.
std::optional<Size> MeasureBitmap(const QString &path)
{
    QImageReader bmp(path, "bmp");
    QImage image = bmp.read();
    if (image.isNull()) {
        QImageReader any(path);
        any.setDecideFormatFromContent(true);
        image = any.read();
    }
    if (image.isNull()) {
        return std::nullopt;
    }
    return Size{image.width(), image.height()};
}

bool SameFolder(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// Copies the file whole or not at all: a full disk leaves the older file of that name as it was.
QString CopyWhole(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        return source.errorString();
    }
    return WriteStreamAtomically(to, source).error;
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
    if (!IsPlainName(answers.fileName)) {
        outcome.messages.push_back(Say(QLatin1String(UnableToWriteText)));
        return outcome;
    }
    const std::optional<Size> size = MeasureBitmap(bitmap);
    if (!size) {
        outcome.messages.push_back(Say(
            QStringLiteral("The background image %1 could not be read as a picture.\nNo menu was written.")
                .arg(answers.background),
            MessageIcon::Exclamation));
        return outcome;
    }
    const QString copy = QDir(programDirectory).filePath(answers.background);
    if (!SameFolder(answers.backgroundDirectory, programDirectory) && !SameFolder(bitmap, copy)) {
        if (const QString error = CopyWhole(bitmap, copy); !error.isEmpty()) {
            outcome.messages.push_back(
                Say(QStringLiteral("The background image could not be copied into the program "
                                   "directory (%1).\nNo menu was written.")
                        .arg(error),
                    MessageIcon::Exclamation));
            return outcome;
        }
        outcome.copied = true;
    }
    outcome.layout = LayOutFinishedMenu(*size, answers);
    if (!SaveMenuDefinition(ComposeWizardMenu(answers, outcome.layout), Writer::SetupWizard, outcome.file)) {
        outcome.messages.push_back(Say(QLatin1String(UnableToWriteText)));
        return outcome;
    }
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
