/*
 * Turns the bytes of a menu definition into a MenuDefinition strictly by line position: a header,
 * 24 settings, then records of five lines up to an empty caption. One LineSource is handed from
 * step to step, and its position is what links them, so reading one line too many or too few would
 * shift every later value. A setting that does not convert keeps what the caller's menu held,
 * which is how a sub-menu inherits from the menu loaded before it.
 */
#include "core/menureader.h"

#include "core/codepage1252.h"
#include "core/linebreaks.h"
#include "core/numbertext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace lumora {

namespace {

// Sequential lines of the bytes, ended by CR LF, LF or CR.
class LineSource {
  public:
    explicit LineSource(std::string_view bytes) : m_bytes(bytes) {}

    // A line end in the last byte starts no further empty line: "a\r\n" holds one line.
    bool atEnd() const { return m_pos >= m_bytes.size(); }

    std::optional<std::u16string> readLine()
    {
        if (atEnd()) {
            return std::nullopt;
        }
        const std::size_t end = lineEnd(m_pos);
        // Only the returned text is cut; m_pos still moves to the real line end, so the rest of a
        // long line is not taken for the next one.
        const std::string_view line = m_bytes.substr(m_pos, std::min(end - m_pos, MaxLineLength));
        m_pos = end;
        if (m_pos < m_bytes.size()) {
            // A LF right after a CR belongs to the same line end.
            const bool crLf =
                m_bytes[m_pos] == '\r' && m_pos + 1 < m_bytes.size() && m_bytes[m_pos + 1] == '\n';
            // In "a\r\nb" the first line ends at 1 and the next starts at 3; a lone CR or LF moves
            // on by one.
            m_pos += crLf ? 2 : 1;
        }
        ++m_linesRead;
        return DecodeWindows1252(line);
    }

    int linesRead() const { return m_linesRead; }

  private:
    // Where the line from `from` ends: at its CR or LF, or at the end of the bytes.
    std::size_t lineEnd(std::size_t from) const
    {
        std::size_t end = from;
        while (end < m_bytes.size() && m_bytes[end] != '\r' && m_bytes[end] != '\n') {
            ++end;
        }
        return end;
    }

    // A view, not a copy: the caller's bytes must outlive this object.
    std::string_view m_bytes;
    std::size_t m_pos = 0;
    int m_linesRead = 0;
};

template <typename T> void KeepIf(std::optional<T> value, T &field)
{
    if (value) {
        field = *value;
    }
}

// BTop and BLeft keep their fraction here, but the readers round them down to 16-bit whole
// numbers as they do lines 4 to 7, so a value beyond that range does not convert.
std::optional<double> ParsePosition(const std::u16string &text)
{
    const std::optional<double> value = ParseReal(text);
    // The floor is tested, not the value: 32767.9 passes because it rounds down to 32767, while
    // -32768.5 fails because it becomes -32769.
    if (!value || std::floor(*value) < -32768 || std::floor(*value) > 32767) {
        return std::nullopt;
    }
    return value;
}

using Text = std::u16string &&;
using LineRule = void (*)(MenuDefinition &, Text, LineBreak);

// Lines 2 to 25, in the order of the file.
const std::array<LineRule, 24> SettingLines = {
    [](MenuDefinition &m, Text t, LineBreak) { m.caption = std::move(t); },
    [](MenuDefinition &m, Text t, LineBreak) { m.bitmap = std::move(t); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWholeRoundedDown(t), m.displayPos); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWholeRoundedDown(t), m.buttonGap); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWholeRoundedDown(t), m.buttonWide); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWholeRoundedDown(t), m.buttonHigh); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParsePosition(t), m.bTop); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParsePosition(t), m.bLeft); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWholeRoundedDown(t), m.alignVal); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWhole(t), m.mnx1); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWhole(t), m.mny1); },
    [](MenuDefinition &m, Text t, LineBreak b) { m.defText = DecodeLineBreaks(t, b); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseReal(t), m.look.points); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseBoolean(t), m.look.bold); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseBoolean(t), m.look.italic); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseBoolean(t), m.look.underline); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWhole(t), m.look.red); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWhole(t), m.look.green); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWhole(t), m.look.blue); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWhole(t), m.textArea.left); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWhole(t), m.textArea.top); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWhole(t), m.textArea.right); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWhole(t), m.textArea.bottom); },
    [](MenuDefinition &m, Text t, LineBreak) { KeepIf(ParseWhole(t), m.animation); },
};

// Returns false when the file ended before line 25.
bool ReadSettings(LineSource &source, MenuDefinition &menu, LineBreak lineBreak)
{
    std::optional<std::u16string> header = source.readLine();
    if (!header) {
        return false;
    }
    // Stored as read and not checked here; MenuLoader::load tests it afterwards, when the settings
    // are already in the menu.
    menu.header = std::move(*header);
    for (const LineRule rule : SettingLines) {
        std::optional<std::u16string> line = source.readLine();
        if (!line) {
            // The settings not reached keep their old values, and the caller then looks for no
            // buttons.
            return false;
        }
        rule(menu, std::move(*line), lineBreak);
    }
    return true;
}

// A record cut short by the end of the file keeps what it has.
MenuButton ReadButton(LineSource &source, std::u16string caption, LineBreak lineBreak)
{
    // Starts from the defaults, so an exit flag that does not convert is 0 here, not a value left
    // from the previous menu.
    MenuButton button;
    button.caption = std::move(caption);
    // Once the bytes run out, each further readLine also gives nothing, so these steps need no
    // early return.
    if (std::optional<std::u16string> command = source.readLine()) {
        button.command = std::move(*command);
    }
    if (const std::optional<std::u16string> exitFlag = source.readLine()) {
        KeepIf(ParseWhole(*exitFlag), button.exitFlag);
    }
    if (std::optional<std::u16string> argument = source.readLine()) {
        button.argument = std::move(*argument);
    }
    if (const std::optional<std::u16string> description = source.readLine()) {
        button.description = DecodeLineBreaks(*description, lineBreak);
    }
    return button;
}

void ReadButtons(LineSource &source, MenuDefinition &menu, LineBreak lineBreak, ReadReport &report)
{
    while (!source.atEnd()) {
        std::u16string caption = source.readLine().value_or(std::u16string());
        if (caption.empty()) {
            return;
        }
        // Tested only after a non-empty caption, so 20 buttons followed by an empty line are
        // within the limit. The caption too many still counts as read: 25 + 5 * 20 + 1 = 126
        // lines, which is MaxMenuLines.
        if (menu.buttons.size() == std::size_t(MaxButtons)) {
            report.tooManyButtons = true;
            return;
        }
        menu.buttons.push_back(ReadButton(source, std::move(caption), lineBreak));
    }
}

} // namespace

ReadReport ReadMenuDefinition(std::string_view bytes, MenuDefinition &menu, LineBreak lineBreak)
{
    ReadReport report;
    // Cleared before any line is read, so that a file ending within its settings does not show the
    // previous menu's buttons.
    menu.buttons.clear();
    LineSource source(bytes);
    if (ReadSettings(source, menu, lineBreak)) {
        ReadButtons(source, menu, lineBreak, report);
    }
    report.linesRead = source.linesRead();
    return report;
}

} // namespace lumora
