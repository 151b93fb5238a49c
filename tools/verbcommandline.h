#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace lumora {

// A verb's words after the verb, read by QCommandLineParser as strictly as lumotool has always
// read them: an option only as its usage spells it ("-o FILE", "--twipp N"; never "--twipp=N",
// "-oFILE" or "--o"), a word that begins with `optionMark` ("-", or "--" where an operand may
// begin with one dash) and is not an option is a usage error, "--" included, and an option's
// value is the word after it, whatever it looks like.
class VerbCommandLine {
  public:
    explicit VerbCommandLine(const QList<QCommandLineOption> &options,
                             const QString &optionMark = QStringLiteral("-"));
    // False: a usage error (lumotool prints its own usage, never the parser's message).
    bool parse(const QStringList &words);

    bool isSet(const QString &option) const { return m_parser.isSet(option); }
    // The last value given, or "".
    QString value(const QString &option) const { return m_parser.value(option); }
    QStringList values(const QString &option) const { return m_parser.values(option); }
    QStringList operands() const { return m_parser.positionalArguments(); }

  private:
    const QCommandLineOption *optionSpelled(const QString &word) const;

    QList<QCommandLineOption> m_options;
    QString m_optionMark;
    QCommandLineParser m_parser;
};

// An option with a value: "-o" for the name "o", "--into" for "into".
QCommandLineOption ValueOption(const QString &name, const QString &valueName);
// An option alone: "--json".
QCommandLineOption FlagOption(const QString &name);

} // namespace lumora
