#include "core/menuwriter.h"

#include "core/codepage1252.h"
#include "core/linebreaks.h"
#include "core/numberformat.h"

namespace lumora {

namespace {

// A single-line text that held a line break would shift every line after it and so ruin the
// whole file; such a break is dropped.
std::u16string SingleLine(const std::u16string &text)
{
    std::u16string kept;
    kept.reserve(text.size());
    for (const char16_t c : text) {
        if (c != u'\r' && c != u'\n')
            kept.push_back(c);
    }
    return kept;
}

// The lines of the file, each followed by CR LF as it is added.
class LineSink {
  public:
    LineSink &operator<<(const std::u16string &line)
    {
        m_text += line;
        m_text += u"\r\n";
        return *this;
    }
    std::u16string &text() { return m_text; }

  private:
    std::u16string m_text;
};

void AppendSettings(LineSink &lines, const MenuDefinition &menu)
{
    lines << SingleLine(menu.caption) << SingleLine(menu.bitmap) << FormatWhole(menu.displayPos)
          << FormatWhole(menu.buttonGap) << FormatWhole(menu.buttonWide) << FormatWhole(menu.buttonHigh)
          << FormatSingle(menu.bTop) << FormatSingle(menu.bLeft) << FormatWhole(menu.alignVal)
          << FormatWhole(menu.mnx1) << FormatWhole(menu.mny1) << EncodeLineBreaks(menu.defText)
          << FormatSingle(menu.look.points) << FormatBoolean(menu.look.bold)
          << FormatBoolean(menu.look.italic) << FormatBoolean(menu.look.underline)
          << FormatWhole(menu.look.red) << FormatWhole(menu.look.green) << FormatWhole(menu.look.blue)
          << FormatWhole(menu.textArea.left) << FormatWhole(menu.textArea.top)
          << FormatWhole(menu.textArea.right) << FormatWhole(menu.textArea.bottom)
          << FormatWhole(menu.animation);
}

void AppendButton(LineSink &lines, const MenuButton &button)
{
    lines << SingleLine(button.caption) << SingleLine(button.command) << FormatWhole(button.exitFlag)
          << SingleLine(button.argument) << EncodeLineBreaks(button.description);
}

// The editor ends the list with one empty line, the wizard with two.
int ClosingLines(Writer writer)
{
    return writer == Writer::Programmer ? 1 : 2;
}

} // namespace

std::string ComposeMenuDefinition(const MenuDefinition &menu, Writer writer)
{
    LineSink lines;
    lines << HeaderLine(writer);
    AppendSettings(lines, menu);
    for (const MenuButton &button : menu.buttons) {
        AppendButton(lines, button);
    }
    for (int i = 0; i < ClosingLines(writer); ++i) {
        lines << std::u16string();
    }
    // The file ends with one more line end.
    lines.text() += u"\r\n";
    return EncodeWindows1252(lines.text());
}

} // namespace lumora
