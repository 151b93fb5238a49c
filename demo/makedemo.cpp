// lumodemo OUTDIR PLAYER [EDITOR HELP [WIZARD WIZARDHELP]]: writes the demo medium into OUTDIR, its player
// wrapper pointing at PLAYER and, when given, the editor's wrapper pointing at EDITOR with the editor's
// help page HELP beside it, and the wizard's wrapper pointing at WIZARD with its help page WIZARDHELP.
// Runs without a display: everything is painted into images.

#include "demo/backgrounds.h"
#include "demo/demomenus.h"
#include "demo/mediumfiles.h"
#include "demo/tones.h"
#include "demo/wavwriter.h"
#include "platform/menufilesave.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <functional>

namespace {

using namespace lumora;
using namespace lumora::demo;

// One thing to write: `what` names it in the error message, and `run` does the work and returns
// false when it failed.
struct Step {
    QString what;
    std::function<bool()> run;
};

bool SaveBitmap(const QImage &image, const QString &path)
{
    // Format_RGB32 goes out as a 24-bit BMP, the kind every authoring tool reads.
    return image.save(path, "BMP");
}

// The programs of the medium beside the player, each with its help page.
struct Authoring {
    QString editor;
    QString editorHelp;
    QString wizard;
    QString wizardHelp;
};

// Only builds the list; nothing is painted or written until main calls each run. The steps outlive
// this call, so their lambdas hold copies of the paths, not references.
QList<Step> Steps(const QString &root, const QString &player, const Authoring &authoring)
{
    const QString editor = authoring.editor;
    const QString help = authoring.editorHelp;
    const QString programDir = root + QStringLiteral("/lumorun");
    const auto in = [programDir](const char *name) { return programDir + u'/' + QLatin1String(name); };
    // The captured name is a bare pointer, which holds because each call passes a string literal
    // that lives as long as the program. The tone is a function pointer, called only when the step
    // runs.
    const auto wav = [in](const char *name, std::vector<std::int16_t> (*tone)()) {
        return Step{QLatin1String(name),
                    [in, name, tone] { return WriteWav(in(name), tone(), ToneSampleRate); }};
    };
    // The folders come first, since the later steps put their files into them.
    QList<Step> steps = {
        {QStringLiteral("folders"),
         [=] {
             // mkpath also makes the parents, so lumorun comes into being with lumorun/tools, and
             // it succeeds for a folder that is already there.
             return QDir().mkpath(programDir + QStringLiteral("/tools")) &&
                    QDir().mkpath(root + QStringLiteral("/docs"));
         }},
        {QStringLiteral("autorun.inf"), [=] { return WriteAutorunInf(root); }},
        {QStringLiteral("docs/readme.txt"),
         [=] { return WriteReadme(root + QStringLiteral("/docs/readme.txt")); }},
        {QStringLiteral("lumorun wrapper"), [=] { return WritePlayerWrapper(programDir, player); }},
        {QStringLiteral("tools/hello.sh"), [=] { return WriteHelloScript(in("tools/hello.sh")); }},
        {QStringLiteral("back.bmp"), [=] { return SaveBitmap(PaintMainBackground(), in("back.bmp")); }},
        {QStringLiteral("sub.bmp"), [=] { return SaveBitmap(PaintSubBackground(), in("sub.bmp")); }},
        {QStringLiteral("nofile.bmp"),
         [=] { return SaveBitmap(PaintFallbackBackground(), in("nofile.bmp")); }},
        {QStringLiteral("lumorun.ini"),
         [=] { return SaveMenuDefinition(MainMenu(), Writer::Programmer, in("lumorun.ini")); }},
        {QStringLiteral("lumo_02.ini"),
         [=] { return SaveMenuDefinition(SubMenu(), Writer::Programmer, in("lumo_02.ini")); }},
        {QStringLiteral("SH.INI"),
         [=] { return SaveMenuDefinition(ShellScriptMenu(), Writer::Programmer, in("SH.INI")); }},
        wav("start.wav", StartChime),
        wav("over.wav", OverTick),
        wav("click.wav", ClickTone),
        wav("change.wav", ChangeSweep),
        wav("exit.wav", ExitChime),
    };
    if (!editor.isEmpty()) {
        steps.append(
            {QStringLiteral("lumopad wrapper"), [=] { return WriteEditorWrapper(programDir, editor); }});
        steps.append({QStringLiteral("lumorun.html"), [=] { return CopyEditorHelp(programDir, help); }});
    }
    if (!authoring.wizard.isEmpty()) {
        // Capturing by value copies the Authoring object itself, although it came in as a
        // reference.
        steps.append({QStringLiteral("lumoguide wrapper"),
                      [=] { return WriteWizardWrapper(programDir, authoring.wizard); }});
        steps.append({QStringLiteral("lumohelp.html"),
                      [=] { return CopyWizardHelp(programDir, authoring.wizardHelp); }});
    }
    return steps;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to be set before the application object, which picks its platform plugin when it is
    // constructed. That object is needed even without a window, because drawing text into an image
    // uses Qt's font system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // The count includes the program's own name: 3, 5 or 7 mean two, four or six arguments, so an
    // editor or wizard is never given without its help page.
    if (args.size() != 3 && args.size() != 5 && args.size() != 7) {
        err << "usage: lumodemo OUTDIR PLAYER [EDITOR HELP [WIZARD WIZARDHELP]]\n";
        return 2;
    }
    const QString root = QDir(args[1]).absolutePath();
    // Absolute, because the path goes into a wrapper that may be started from any folder.
    const QString player = QFileInfo(args[2]).absoluteFilePath();
    const auto given = [&args](int index) {
        // An argument left out becomes an empty string, which Steps reads as no such program.
        return index < args.size() ? QFileInfo(args[index]).absoluteFilePath() : QString();
    };
    const Authoring authoring{given(3), given(4), given(5), given(6)};
    for (const Step &step : Steps(root, player, authoring)) {
        // The first failure ends the run with 1; what earlier steps wrote stays in place.
        if (!step.run()) {
            err << "lumodemo: could not write " << step.what << " in " << root << '\n';
            return 1;
        }
    }
    return 0;
}
