/*
 * Makes the bytes that the menu tests read and the menus they compare. A test takes the lines of
 * EditorLines, varies them with Replaced, Slice and +, and turns them back into file bytes with
 * Joined. Read parses such bytes over the menu from Previous, and the StringMaker at the end
 * prints menus when a check fails.
 */
#include "support_menus.h"

#include "support_printing.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace lumora {

std::string Fixture(const std::string &name)
{
    // Binary mode keeps the CR LF pairs as they are on every platform. LUMORA_TEST_DATA has to be
    // a string literal, as it is joined to the next one at compile time.
    std::ifstream file(LUMORA_TEST_DATA "/menufile/" + name, std::ios::binary);
    REQUIRE_MESSAGE(file.good(), "missing fixture " << name);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

MenuDefinition Previous()
{
    MenuDefinition m;
    m.header = u"old header";
    m.caption = u"old caption";
    m.bitmap = u"old.bmp";
    m.displayPos = 3;
    m.buttonGap = 7;
    m.buttonWide = 77;
    m.buttonHigh = 17;
    m.bTop = 1.5;
    m.bLeft = 2.5;
    m.alignVal = 1;
    m.mnx1 = 11;
    m.mny1 = 12;
    m.defText = u"old text";
    m.look.points = 20.5;
    m.look.italic = true;
    m.look.underline = true;
    m.look.red = 1;
    m.look.green = 2;
    m.look.blue = 3;
    m.textArea.left = 4;
    m.textArea.top = 5;
    m.textArea.right = 6;
    m.textArea.bottom = 7;
    m.animation = 13;
    m.buttons = {{u"Old", u"old.exe", 1, u"x", u"y"}};
    return m;
}

Lines EditorLines()
{
    Lines lines;
    std::istringstream file(Fixture("editor.ini"));
    for (std::string line; lines.size() < 40 && std::getline(file, line);) {
        // Needs CR LF line ends: an LF alone would cost the line its last character, and an empty
        // line without a CR must not reach pop_back.
        line.pop_back(); // the CR
        lines.push_back(line);
    }
    return lines;
}

Lines Replaced(Lines lines, const std::vector<std::pair<int, std::string>> &byLineNumber)
{
    // Numbers count from 1, as an editor shows them, and must lie within the lines.
    for (const auto &[number, text] : byLineNumber)
        lines[std::size_t(number - 1)] = text;
    return lines;
}

Lines Slice(const Lines &lines, std::size_t from, std::size_t count)
{
    // npos is handled apart because from + npos would wrap round to from - 1. A count that is too
    // large stops at the last line, but `from` itself must not exceed the size.
    const std::size_t end = count == std::string::npos ? lines.size() : std::min(lines.size(), from + count);
    return Lines(lines.begin() + std::ptrdiff_t(from), lines.begin() + std::ptrdiff_t(end));
}

// Lines is only an alias of a std::vector, so this operator is found just where the names of
// lumora are visible.
Lines operator+(Lines a, const Lines &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string Joined(const Lines &lines, const std::string &tail)
{
    // Breaks go between the lines and the tail after them: a and b with the default tail give
    // a\r\nb\r\n, and no lines give the tail alone.
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text + tail;
}

Lines ButtonRecords(int count)
{
    Lines lines;
    // Five lines for each button, so a count of 2 gives ten.
    for (int i = 0; i < count; ++i)
        lines = lines + Lines{"Button " + std::to_string(i), "cmd.exe", "1", "", "Line\xb6two"};
    return lines;
}

MenuDefinition Read(const std::string &bytes, LineBreak lineBreak, ReadReport *report)
{
    // Starting from old values shows which fields the read left untouched.
    MenuDefinition menu = Previous();
    const ReadReport result = ReadMenuDefinition(bytes, menu, lineBreak);
    if (report)
        *report = result;
    return menu;
}

} // namespace lumora

namespace doctest {

String StringMaker<lumora::MenuDefinition>::convert(const lumora::MenuDefinition &m)
{
    using lumora::Utf8;
    std::ostringstream out;
    // 17 significant digits tell any two different doubles apart, so a failed check never prints
    // two equal-looking values.
    out.precision(17);
    out << Utf8(m.header) << " / " << Utf8(m.caption) << " / " << Utf8(m.bitmap);
    for (const double value :
         {double(m.displayPos), double(m.buttonGap), double(m.buttonWide), double(m.buttonHigh), m.bTop,
          m.bLeft, double(m.alignVal), double(m.mnx1), double(m.mny1)})
        out << " / " << value;
    out << " / " << Utf8(m.defText) << " / " << m.look.points << " / " << m.look.bold << ' ' << m.look.italic
        << ' ' << m.look.underline;
    for (const int value : {m.look.red, m.look.green, m.look.blue, m.textArea.left, m.textArea.top,
                            m.textArea.right, m.textArea.bottom, m.animation})
        out << " / " << value;
    for (const lumora::MenuButton &b : m.buttons)
        out << " / [" << Utf8(b.caption) << '|' << Utf8(b.command) << '|' << b.exitFlag << '|'
            << Utf8(b.argument) << '|' << Utf8(b.description) << ']';
    std::string text;
    // Line breaks are spelled out to keep the whole menu on one line.
    for (const char c : out.str())
        text += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
    return text.c_str();
}

} // namespace doctest
