/*
 * Breaks text into lines in two stages: WrapWords cuts it at the line breaks, and WrapParagraph
 * fills lines greedily with the words of each piece. Both append to one vector, so the lines come
 * out in reading order.
 */
#include "core/wordwrap.h"

namespace lumora {

namespace {

bool IsSpace(char16_t ch)
{
    return ch == u' ';
}

size_t SkipSpaces(std::u16string_view text, size_t at)
{
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return at;
}

size_t WordEnd(std::u16string_view text, size_t at)
{
    while (at < text.size() && !IsSpace(text[at]))
        ++at;
    return at;
}

void WrapParagraph(std::u16string_view paragraph, int width,
                   const std::function<int(std::u16string_view)> &measure, std::vector<std::u16string> &lines)
{
    size_t start = 0;
    // The body runs once even for an empty paragraph, so a blank line in the text stays a blank
    // line.
    do {
        // The first word of a line is always taken, however wide; the leading spaces of the
        // paragraph belong to it.
        size_t end = WordEnd(paragraph, SkipSpaces(paragraph, start));
        while (end < paragraph.size()) {
            // The whole line is measured again with each word added. At one unit per character and
            // width 5, "aa bb cc" gives "aa bb" and "cc".
            const size_t next = WordEnd(paragraph, SkipSpaces(paragraph, end));
            if (next == end || measure(paragraph.substr(start, next - start)) > width)
                break;
            end = next;
        }
        lines.emplace_back(paragraph.substr(start, end - start));
        start = SkipSpaces(paragraph, end);
    } while (start < paragraph.size());
}

} // namespace

std::vector<std::u16string> WrapWords(std::u16string_view text, int width,
                                      const std::function<int(std::u16string_view)> &measure)
{
    std::vector<std::u16string> lines;
    size_t start = 0;
    while (true) {
        size_t end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        WrapParagraph(text.substr(start, end - start), width, measure, lines);
        if (end >= text.size())
            break;
        // CR LF counts as one break; taken singly it would add an empty line.
        start = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
    return lines;
}

} // namespace lumora
