#include "core/namecase.h"

#include "core/casefolding.h"

#include <algorithm>

namespace lumora {

namespace {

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
