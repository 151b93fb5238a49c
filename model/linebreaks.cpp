/*
 * Folds a multi-line text into one line of the menu file and back, with a pilcrow as the mark of a
 * break.
 */
#include "model/linebreaks.h"

namespace lumora {

namespace {

constexpr char16_t Pilcrow = u'\u00B6';

} // namespace

QString EncodeLineBreaks(const QString &text)
{
    QString encoded;
    encoded.reserve(text.size());
    for (const QChar c : text) {
        // "a\r\nb" becomes "a¶b": the CR alone leaves the mark.
        if (c == u'\r') {
            encoded.append(QChar(Pilcrow));
        } else if (c != u'\n') {
            encoded.append(c);
        }
    }
    return encoded;
}

QString DecodeLineBreaks(const QString &text, LineBreak lineBreak)
{
    const QString lineEnd = lineBreak == LineBreak::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\r");
    QString decoded = text;
    return decoded.replace(QChar(Pilcrow), lineEnd);
}

} // namespace lumora
