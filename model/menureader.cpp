/*
 * Fills a MenuDefinition from a device purely by position, as the lines carry no names. LineSource
 * cuts the bytes into decoded lines; ReadSettings takes the header and hands each following line
 * to its rule in SettingLines; ReadButtons then takes records of five lines. They share one
 * LineSource, so each step starts where the last one stopped and must run in the order of the
 * file. A number that does not convert leaves its field as it was, and reading goes on.
 */
#include "model/menureader.h"

#include "model/codepage1252.h"
#include "model/linebreaks.h"
#include "model/numbertext.h"

#include <QIODevice>

#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace lumora {

namespace {

constexpr qsizetype ChunkSize = qsizetype(64) * 1024;
// No value of a menu needs more; the rest of a longer line is read past and dropped, so that
// a damaged file costs a bounded amount of memory.
constexpr qsizetype MaxLineLength = qsizetype(64) * 1024;

// Sequential lines of a device, ended by CR LF, LF or CR, read a chunk at a time.
class LineSource {
public:
    // The device is only referenced, so it must outlive this object.
    explicit LineSource(QIODevice &device) : m_device(device) {}

    bool atEnd()
    {
        // A CR seen earlier is settled first: an LF right after it is skipped, even when the two
        // fall into different chunks. The loop then looks again, since that LF may have been the
        // last byte. So "a\r\n" is one line, with no empty line after it.
        for (;;) {
            if (!hasData()) {
                return true;
            }
            if (!m_afterCr) {
                return false;
            }
            m_afterCr = false;
            if (m_buffer[m_pos] == '\n') {
                ++m_pos;
            }
        }
    }

    std::optional<QString> readLine()
    {
        if (atEnd()) {
            return std::nullopt;
        }
        QByteArray line;
        // A line may span several chunks, so the loop runs until a line end turns up or the data
        // runs out. A last line without a line end is still returned.
        while (hasData()) {
            const char *begin = m_buffer.constData() + m_pos;
            const qsizetype available = m_buffer.size() - m_pos;
            const char *end = FindLineEnd(begin, available);
            const qsizetype length = end - begin;
            // Once the line holds MaxLineLength bytes the second value is 0 and nothing more is
            // stored, but m_pos still moves by the full length, so the next line starts at the
            // right place.
            line.append(begin, std::min(length, MaxLineLength - line.size()));
            m_pos += length;
            // A length short of what is available means that a line end stopped the search; an
            // equal length means the line goes on in the next chunk.
            if (length < available) {
                m_afterCr = *end == '\r';
                ++m_pos;
                break;
            }
        }
        ++m_linesRead;
        return DecodeWindows1252(line);
    }

    int linesRead() const { return m_linesRead; }

private:
    // Returns the first CR or LF, or the end of the range when there is none.
    static const char *FindLineEnd(const char *begin, qsizetype size)
    {
        const char *end = begin + size;
        if (const void *cr = std::memchr(begin, '\r', size)) {
            end = static_cast<const char *>(cr);
        }
        // Searching only as far as the CR means that an LF found here comes first: in "ab\ncd\r"
        // the CR at 5 is found, then the LF at 2 replaces it.
        if (const void *lf = std::memchr(begin, '\n', end - begin)) {
            end = static_cast<const char *>(lf);
        }
        return end;
    }

    // Makes sure an unread byte stands at m_pos, or returns false. A new chunk overwrites the old
    // one, so pointers into the buffer do not outlast this call.
    bool hasData()
    {
        if (m_pos < m_buffer.size()) {
            return true;
        }
        if (m_ended) {
            return false;
        }
        m_buffer.resize(ChunkSize);
        const qint64 got = m_device.read(m_buffer.data(), ChunkSize);
        m_pos = 0;
        // A read error and a read of nothing both count as the end, and m_ended keeps the device
        // from being asked again.
        if (got <= 0) {
            m_ended = true;
            m_buffer.clear();
            return false;
        }
        // A read may give less than a chunk; without the cut, the unfilled rest would be taken for
        // text.
        m_buffer.resize(got);
        return true;
    }

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_afterCr = false; // a LF right after it belongs to the same line end
    bool m_ended = false;
    int m_linesRead = 0;
};

// Without a value the field keeps its default or whatever the caller's menu already held.
template <typename T> void KeepIf(std::optional<T> value, T &field)
{
    if (value) {
        field = *value;
    }
}

// BTop and BLeft keep their fraction here, but the readers round them down to 16-bit whole
// numbers as they do lines 4 to 7, so a value beyond that range does not convert.
std::optional<double> ParsePosition(const QString &text)
{
    // The range is tested on the rounded value, but the fraction is returned: "32767.9" passes as
    // 32767.9, while "-32768.5" rounds down to -32769 and is refused.
    const std::optional<double> value = ParseReal(text);
    if (!value || std::floor(*value) < -32768 || std::floor(*value) > 32767) {
        return std::nullopt;
    }
    return value;
}

using LineRule = void (*)(MenuDefinition &, const QString &, LineBreak);

// Lines 2 to 25, in the order of the file.
const std::array<LineRule, 24> SettingLines = {
    [](MenuDefinition &m, const QString &t, LineBreak) { m.caption = t; },
    [](MenuDefinition &m, const QString &t, LineBreak) { m.bitmap = t; },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWholeRoundedDown(t), m.displayPos); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWholeRoundedDown(t), m.buttonGap); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWholeRoundedDown(t), m.buttonWide); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWholeRoundedDown(t), m.buttonHigh); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParsePosition(t), m.bTop); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParsePosition(t), m.bLeft); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWholeRoundedDown(t), m.alignVal); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWhole(t), m.mnx1); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWhole(t), m.mny1); },
    [](MenuDefinition &m, const QString &t, LineBreak b) { m.defText = DecodeLineBreaks(t, b); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseReal(t), m.fontSize); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseBoolean(t), m.bold); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseBoolean(t), m.italic); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseBoolean(t), m.underline); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWhole(t), m.msgR); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWhole(t), m.msgG); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWhole(t), m.msgB); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWhole(t), m.ftx1); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWhole(t), m.fty1); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWhole(t), m.ftx2); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWhole(t), m.fty2); },
    [](MenuDefinition &m, const QString &t, LineBreak) { KeepIf(ParseWhole(t), m.animation); },
};

// Returns false when the file ended before line 25.
bool ReadSettings(LineSource &source, MenuDefinition &menu, LineBreak lineBreak)
{
    const std::optional<QString> header = source.readLine();
    if (!header) {
        return false;
    }
    menu.header = *header;
    // Fields set before an early end of the file stay set.
    for (const LineRule rule : SettingLines) {
        const std::optional<QString> line = source.readLine();
        if (!line) {
            return false;
        }
        rule(menu, *line, lineBreak);
    }
    return true;
}

// A record cut short by the end of the file keeps what it has.
MenuButton ReadButton(LineSource &source, const QString &caption, LineBreak lineBreak)
{
    // After the end of the file readLine keeps giving nullopt, so the remaining fields simply keep
    // their defaults.
    MenuButton button;
    button.caption = caption;
    if (const std::optional<QString> command = source.readLine()) {
        button.command = *command;
    }
    if (const std::optional<QString> exitFlag = source.readLine()) {
        KeepIf(ParseWhole(*exitFlag), button.exitFlag);
    }
    if (const std::optional<QString> argument = source.readLine()) {
        button.argument = *argument;
    }
    if (const std::optional<QString> description = source.readLine()) {
        button.description = DecodeLineBreaks(*description, lineBreak);
    }
    return button;
}

void ReadButtons(LineSource &source, MenuDefinition &menu, LineBreak lineBreak, ReadReport &report)
{
    while (!source.atEnd()) {
        const QString caption = source.readLine().value_or(QString());
        // An empty caption closes the list; nothing after it is read.
        if (caption.isEmpty()) {
            return;
        }
        // Tested only once a further caption has been read, so 20 buttons and a closing empty line
        // raise no flag. A 21st caption does, and it still counts in linesRead.
        if (menu.buttons.size() == MaxButtons) {
            report.tooManyButtons = true;
            return;
        }
        menu.buttons.append(ReadButton(source, caption, lineBreak));
    }
}

} // namespace

ReadReport ReadMenuDefinition(QIODevice &device, MenuDefinition &menu, LineBreak lineBreak)
{
    ReadReport report;
    // ReadButtons appends, so old buttons must go first. The other fields are not reset.
    menu.buttons.clear();
    LineSource source(device);
    if (ReadSettings(source, menu, lineBreak)) {
        ReadButtons(source, menu, lineBreak, report);
    }
    report.linesRead = source.linesRead();
    return report;
}

} // namespace lumora
