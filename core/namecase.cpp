#include "core/namecase.h"

#include <algorithm>

namespace lumora {

namespace {

// In these ranges a capital and its small letter stand side by side, the capital first at an
// even (or, with `oddCapital`, an odd) code.
struct PairedRange {
    char16_t first;
    char16_t last;
    bool oddCapital;
};

constexpr PairedRange PairedRanges[] = {
    {0x0100, 0x012F, false}, {0x0132, 0x0137, false}, {0x0139, 0x0148, true},  {0x014A, 0x0177, false},
    {0x0179, 0x017E, true},  {0x0460, 0x0481, false}, {0x048A, 0x04BF, false}, {0x04C1, 0x04CE, true},
    {0x04D0, 0x052F, false}, {0x1E00, 0x1E95, false}, {0x1EA0, 0x1EFF, false},
};

// The capitals whose small letter lies a fixed distance away.
struct ShiftedRange {
    char16_t first;
    char16_t last;
    int shift;
};

constexpr ShiftedRange ShiftedRanges[] = {
    {u'A', u'Z', 0x20},     {0x00C0, 0x00D6, 0x20}, {0x00D8, 0x00DE, 0x20}, {0x0388, 0x038A, 0x25},
    {0x038E, 0x038F, 0x3F}, {0x0391, 0x03A1, 0x20}, {0x03A3, 0x03AB, 0x20}, {0x0400, 0x040F, 0x50},
    {0x0410, 0x042F, 0x20}, {0xFF21, 0xFF3A, 0x20},
};

struct SingleFold {
    char16_t from;
    char16_t to;
};

constexpr SingleFold SingleFolds[] = {
    {0x00B5, 0x03BC}, // micro sign: Greek mu
    {0x0178, 0x00FF}, {0x017F, u's'},   {0x0386, 0x03AC}, {0x038C, 0x03CC}, {0x03C2, 0x03C3},
    {0x04C0, 0x04CF}, {0x1E9E, 0x00DF}, {0x212A, u'k'},   {0x212B, 0x00E5},
};

int CompareFolded(const std::u16string &a, const std::u16string &b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t x = FoldedCase(a[i]);
        const char16_t y = FoldedCase(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The set at pattern[at] (just after "["); the position after its "]", or npos when unclosed.
std::size_t MatchSet(const std::u16string &pattern, std::size_t at, char16_t c, bool &matched)
{
    const bool negated = at < pattern.size() && (pattern[at] == u'!' || pattern[at] == u'^');
    if (negated)
        ++at;
    bool inSet = false;
    for (std::size_t i = at; i < pattern.size(); ++i) {
        if (pattern[i] == u']' && i > at) {
            matched = inSet != negated;
            return i + 1;
        }
        const bool range = i + 2 < pattern.size() && pattern[i + 1] == u'-' && pattern[i + 2] != u']';
        if (range) {
            inSet = inSet || (pattern[i] <= c && c <= pattern[i + 2]);
            i += 2;
        } else {
            inSet = inSet || pattern[i] == c;
        }
    }
    return std::u16string::npos;
}

// Both already folded.
bool Matches(const std::u16string &name, std::size_t n, const std::u16string &pattern, std::size_t p)
{
    while (p < pattern.size()) {
        const char16_t token = pattern[p];
        if (token == u'*') {
            while (p < pattern.size() && pattern[p] == u'*')
                ++p;
            for (std::size_t from = n; from <= name.size(); ++from) {
                if (Matches(name, from, pattern, p))
                    return true;
            }
            return false;
        }
        if (n == name.size())
            return false;
        if (token == u'[') {
            bool matched = false;
            const std::size_t after = MatchSet(pattern, p + 1, name[n], matched);
            if (after != std::u16string::npos) {
                if (!matched)
                    return false;
                p = after;
                ++n;
                continue;
            }
        }
        if (token != u'?' && token != name[n])
            return false;
        ++p;
        ++n;
    }
    return n == name.size();
}

} // namespace

char16_t FoldedCase(char16_t c)
{
    if (c < u'A')
        return c;
    for (const ShiftedRange &range : ShiftedRanges) {
        if (range.first <= c && c <= range.last)
            return char16_t(c + range.shift);
    }
    for (const PairedRange &range : PairedRanges) {
        if (range.first <= c && c <= range.last)
            return (c % 2 == 1) == range.oddCapital ? char16_t(c + 1) : c;
    }
    for (const SingleFold &fold : SingleFolds) {
        if (fold.from == c)
            return fold.to;
    }
    return c;
}

std::u16string FoldedCase(std::u16string text)
{
    for (char16_t &c : text)
        c = FoldedCase(c);
    return text;
}

int CompareIgnoringCase(const std::u16string &a, const std::u16string &b)
{
    return CompareFolded(a, b);
}

bool SameNameIgnoringCase(const std::u16string &a, const std::u16string &b)
{
    return a.size() == b.size() && CompareFolded(a, b) == 0;
}

bool ShownBefore(const std::u16string &a, const std::u16string &b)
{
    const int folded = CompareFolded(a, b);
    return folded != 0 ? folded < 0 : a < b;
}

bool MatchesWildcard(const std::u16string &name, const std::u16string &pattern)
{
    return Matches(FoldedCase(name), 0, FoldedCase(pattern), 0);
}

} // namespace lumora
