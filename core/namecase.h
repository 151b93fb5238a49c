#pragma once

#include <string>

namespace lumora {

// File names compared without regard to letter case, as the file systems menus are authored on
// compare them: each character folded to its small letter (core/casefolding.h).
std::u16string FoldedCase(std::u16string text);

// Negative, zero or positive as `a` sorts before, with or after `b` when letter case is ignored.
int CompareIgnoringCase(const std::u16string &a, const std::u16string &b);
bool SameNameIgnoringCase(const std::u16string &a, const std::u16string &b);

// The order a listing is shown in: by name ignoring case, then by exact spelling, so it does not
// depend on the file system.
bool ShownBefore(const std::u16string &a, const std::u16string &b);

// A name against a wildcard pattern without regard to letter case: "*" any run of characters,
// "?" any one, "[abc]", "[a-c]" one of a set and "[!abc]" one outside it; an unclosed "[" is
// itself.
bool MatchesWildcard(const std::u16string &name, const std::u16string &pattern);

} // namespace lumora
