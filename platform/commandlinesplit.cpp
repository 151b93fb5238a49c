/*
 * Scans the line once from left to right, collecting characters in m_current until an unquoted
 * blank or the end of the line closes the argument. A quote still open at the end simply lets the
 * last argument run to there.
 */
#include "platform/commandlinesplit.h"

namespace lumora {

namespace {

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

class Splitter {
  public:
    explicit Splitter(const QString &line) : m_line(line) {}

    QStringList run()
    {
        while (m_at < m_line.size()) {
            const QChar c = m_line.at(m_at);
            if (c == QLatin1Char('\\')) {
                backslashes();
            } else if (c == QLatin1Char('"')) {
                m_quoted = !m_quoted;
                // A pair of quotes with nothing between them is still an argument: this flag makes
                // finishArgument keep the empty text, while a run of blanks adds nothing.
                m_started = true;
                ++m_at;
            } else if (IsBlank(c) && !m_quoted) {
                finishArgument();
                ++m_at;
            } else {
                append(QString(c));
                ++m_at;
            }
        }
        finishArgument();
        return m_arguments;
    }

  private:
    void backslashes()
    {
        qsizetype count = 0;
        while (m_at < m_line.size() && m_line.at(m_at) == QLatin1Char('\\')) {
            ++count;
            ++m_at;
        }
        const bool beforeQuote = m_at < m_line.size() && m_line.at(m_at) == QLatin1Char('"');
        if (!beforeQuote) {
            append(QString(count, QLatin1Char('\\')));
            return;
        }
        // Three backslashes and a quote give one backslash and a literal quote, consumed here.
        // Four give two backslashes, and the quote stays unread.
        append(QString(count / 2, QLatin1Char('\\')));
        if (count % 2 == 1) {
            append(QStringLiteral("\""));
            ++m_at;
        }
        // An even count leaves the quote to the main loop, which toggles quoting.
    }

    void append(const QString &text)
    {
        m_current += text;
        m_started = true;
    }

    void finishArgument()
    {
        if (m_started) {
            m_arguments.append(m_current);
        }
        m_current.clear();
        m_started = false;
    }

    // Only a reference is held, so the line must outlive the Splitter.
    const QString &m_line;
    qsizetype m_at = 0;
    QString m_current;
    bool m_started = false;
    bool m_quoted = false;
    QStringList m_arguments;
};

} // namespace

QStringList SplitWindowsCommandLine(const QString &commandLine)
{
    return Splitter(commandLine).run();
}

} // namespace lumora
