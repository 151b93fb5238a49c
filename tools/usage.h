#pragma once

#include <QString>

#include <optional>

namespace lumora {

// lumotool's verbs, as their usage names them.
enum class Verb { Dump, Render, Steps, Resave, Make, Check, Pack };

// The verb of that name ("dump"), as the usage spells it.
std::optional<Verb> VerbNamed(const QString &name);

// The usage lines of every verb: what --help prints and the manual page's synopsis says.
const char *LumotoolUsage();

// A command line refused: the usage that `verb` shows (make, check and pack their own lines, the
// others the whole usage) on standard error; answers the exit status of a usage error.
int RefuseUsage(Verb verb);
// A command line that names no verb of lumotool: the whole usage.
int RefuseUsage();

} // namespace lumora
