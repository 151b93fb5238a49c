#pragma once

#include <QJsonObject>

namespace lumora {

class EditorDocument;

// What the editor holds, as JSON: `settings`, `buttons` (the shown ones, with their places),
// `textArea`, `textLook`, `defaultText`, `minExit`, `animr`, `loadOrd`, `dirty`. Two documents that
// give the same JSON show the same menu and save the same file.
QJsonObject DocumentJson(const EditorDocument &document);

} // namespace lumora
