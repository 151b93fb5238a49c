#pragma once

#include <string>
#include <vector>

namespace lumora {

class EditorDocument;

// The settings window is 557 pixels high: a lower screen cannot show it, and the editor ends.
constexpr int MinScreenHeight = 590; // pixels
extern const char16_t *const LowResolutionMessage;

// The menu file's name from the editor's command line: what follows the last backslash or colon
// (on POSIX a slash too); the whole line when it holds none; "lumorun.ini" when it is empty.
std::u16string EditorMenuName(const std::u16string &line);

// The document's steps at the end of start-up: LoadingMenu cleared, the first layout, the pull
// of a first button that lies off the window, Dirty cleared with nothing to undo. The messages to show, in
// order.
std::vector<std::u16string> FinishStartup(EditorDocument &document);

} // namespace lumora
