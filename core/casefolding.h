#pragma once

namespace lumora {

// A character folded to its small letter as Unicode's simple case folding does it (the mappings
// of CaseFolding.txt marked C and S), within the Basic Multilingual Plane: the comparison of file
// names without regard to letter case that every player shares. Characters of the other planes
// arrive as surrogates and stay as they are.
char16_t FoldedCase(char16_t c);

} // namespace lumora
