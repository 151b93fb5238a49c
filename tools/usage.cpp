/*
 * Holds the table of verbs and answers from it: VerbNamed looks a name up, LumotoolUsage joins the
 * lines of all verbs, and RefuseUsage prints either one verb's lines or the whole usage to
 * standard error and returns UsageError.
 */
#include "tools/usage.h"

#include "tools/tooloutput.h"

#include <string>
#include <vector>

namespace lumora {

namespace {

struct VerbUsage {
    Verb verb;
    const char *name;
    std::vector<const char *> lines; // after "lumotool "
    // What a refused command line of the verb prints: the whole usage, or these lines (its own
    // lines when there are none).
    bool refusalShowsAll = true;
    // Used only by a refusal, and only when refusalShowsAll is false; the whole usage keeps to
    // `lines`.
    std::vector<const char *> spelledOut = {};
};

// The order here is the order of the whole usage. A new verb needs an entry, or VerbNamed will not
// find it.
const std::vector<VerbUsage> Verbs{
    {Verb::Dump,
     "dump",
     {"dump MENU [--twipp N] [--screen WxH]", "dump --as editor MENU [--twipp N] [--screen WxH]"}},
    {Verb::Render, "render", {"render MENU -o FILE.png [--scale S] [--twipp N] [--screen WxH]"}},
    {Verb::Steps, "steps", {"steps MENU [--twipp N] [--screen WxH]"}},
    {Verb::Resave, "resave", {"resave --as editor MENU -o OUT [--twipp N]"}},
    {Verb::Make, "make", {"make ANSWERS.json --into PROGRAMDIR"}, false},
    {Verb::Check, "check", {"check MEDIUM [--json]"}, false},
    {Verb::Pack,
     "pack",
     {"pack MEDIUM (-o IMAGE.iso | --into FOLDER [--delete]) [--label NAME] [--force] [--json]"},
     false,
     {"pack MEDIUM -o IMAGE.iso [--label NAME] [--force] [--json]",
      "pack MEDIUM --into FOLDER [--delete] [--label NAME] [--force] [--json]"}},
};

// "usage: lumotool LINE", then each further line under it.
void AppendLines(std::string &text, const std::vector<const char *> &lines)
{
    // An empty `text` marks the first line; later lines get seven spaces, the width of "usage: ".
    for (const char *line : lines)
        text += std::string(text.empty() ? "usage: " : "       ") + "lumotool " + line + '\n';
}

} // namespace

std::optional<Verb> VerbNamed(const QString &name)
{
    for (const VerbUsage &usage : Verbs) {
        if (name == QLatin1String(usage.name))
            return usage.verb;
    }
    return std::nullopt;
}

const char *LumotoolUsage()
{
    // Built on the first call and kept for the rest of the run, so the returned pointer stays
    // valid.
    static const std::string usage = [] {
        std::string text;
        for (const VerbUsage &verb : Verbs)
            AppendLines(text, verb.lines);
        return text;
    }();
    return usage.c_str();
}

int RefuseUsage(Verb verb)
{
    for (const VerbUsage &usage : Verbs) {
        // A verb that shows everything matches no entry here and falls through to the whole usage
        // below.
        if (usage.verb != verb || usage.refusalShowsAll)
            continue;
        std::string text;
        // For pack this prints its two spelled-out forms; make and check have none and print their
        // own line.
        AppendLines(text, usage.spelledOut.empty() ? usage.lines : usage.spelledOut);
        std::fputs(text.c_str(), stderr);
        return UsageError;
    }
    return RefuseUsage();
}

int RefuseUsage()
{
    std::fputs(LumotoolUsage(), stderr);
    return UsageError;
}

} // namespace lumora
