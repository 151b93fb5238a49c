#include "tools/verbcommandline.h"

namespace lumora {

namespace {

QString Spelling(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

QCommandLineOption ValueOption(const QString &name, const QString &valueName)
{
    return QCommandLineOption(name, QString(), valueName);
}

QCommandLineOption FlagOption(const QString &name)
{
    return QCommandLineOption(name);
}

VerbCommandLine::VerbCommandLine(const QList<QCommandLineOption> &options, const QString &optionMark)
    : m_options(options), m_optionMark(optionMark)
{
    m_parser.addOptions(options);
}

const QCommandLineOption *VerbCommandLine::optionSpelled(const QString &word) const
{
    for (const QCommandLineOption &option : m_options) {
        if (word == Spelling(option.names().first()))
            return &option;
    }
    return nullptr;
}

bool VerbCommandLine::parse(const QStringList &words)
{
    // The parser is given the options first and the operands after a "--" of its own, so that it
    // reads neither its other spellings nor an operand that begins with a dash as an option.
    QStringList options;
    QStringList operands;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (const QCommandLineOption *option = optionSpelled(words[i])) {
            options.append(words[i]);
            if (!option->valueName().isEmpty()) {
                if (++i == words.size())
                    return false;
                options.append(words[i]);
            }
        } else if (words[i].startsWith(m_optionMark)) {
            return false;
        } else {
            operands.append(words[i]);
        }
    }
    return m_parser.parse(QStringList{QStringLiteral("lumotool")} + options +
                          QStringList{QStringLiteral("--")} + operands);
}

} // namespace lumora
