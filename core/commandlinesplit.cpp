/*
 * Walks the line once, collecting characters into the current argument until a blank outside
 * quotes or the end of the line finishes it. Runs of backslashes are handled apart, since their
 * meaning depends on what follows.
 */
#include "core/commandlinesplit.h"

namespace lumora {

namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

class Splitter {
  public:
    explicit Splitter(const std::u16string &line) : m_line(line) {}

    std::vector<std::u16string> run()
    {
        while (m_at < m_line.size()) {
            const char16_t c = m_line[m_at];
            if (c == u'\\') {
                backslashes();
            } else if (c == u'"') {
                m_quoted = !m_quoted;
                m_started = true;
                ++m_at;
            } else if (IsBlank(c) && !m_quoted) {
                finishArgument();
                ++m_at;
            } else {
                append(1, c);
                ++m_at;
            }
        }
        // The last argument has no blank after it. A quote left open simply runs to here.
        finishArgument();
        return m_arguments;
    }

  private:
    void backslashes()
    {
        std::size_t count = 0;
        while (m_at < m_line.size() && m_line[m_at] == u'\\') {
            ++count;
            ++m_at;
        }
        const bool beforeQuote = m_at < m_line.size() && m_line[m_at] == u'"';
        if (!beforeQuote) {
            append(count, u'\\');
            return;
        }
        // Three backslashes and a quote give one backslash and a literal quote; that quote is
        // consumed here so that it does not toggle quoting.
        append(count / 2, u'\\');
        if (count % 2 == 1) {
            append(1, u'"');
            ++m_at;
        }
        // An even count leaves the quote to the main loop, which toggles quoting.
    }

    void append(std::size_t count, char16_t c)
    {
        m_current.append(count, c);
        m_started = true;
    }

    void finishArgument()
    {
        // m_started, not the text's length, decides: "" yields an empty argument, while repeated
        // blanks yield none.
        if (m_started)
            m_arguments.push_back(m_current);
        m_current.clear();
        m_started = false;
    }

    const std::u16string &m_line;
    std::size_t m_at = 0;
    std::u16string m_current;
    bool m_started = false;
    bool m_quoted = false;
    std::vector<std::u16string> m_arguments;
};

} // namespace

std::vector<std::u16string> SplitWindowsCommandLine(const std::u16string &commandLine)
{
    return Splitter(commandLine).run();
}

} // namespace lumora
