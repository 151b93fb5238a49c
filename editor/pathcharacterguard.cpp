/*
 * Strips backslash, slash and colon from a line edit's text while an edit is still being checked.
 * The constructor sets a validator on the box; each check filters the whole proposed text,
 * corrects the cursor and queues the refused signal if something was removed. Text from the
 * program goes round this, with the validator lifted for one call.
 */
#include "editor/pathcharacterguard.h"

#include <QLineEdit>
#include <QValidator>

namespace lumora {

// The box asks its validator before it takes any edit: the place where a path character can be
// taken out before the text changes.
class PathCharacterGuard::Validator : public QValidator {
  public:
    explicit Validator(PathCharacterGuard *guard) : QValidator(guard), m_guard(guard) {}

    State validate(QString &input, int &position) const override
    {
        const QString clean = WithoutPathCharacters(input);
        if (clean.size() == input.size())
            return Acceptable;
        // The cursor goes back by the characters removed before it: "a/b:c" with position 4
        // becomes "abc" with position 2.
        int removedBefore = 0;
        for (int i = 0; i < position && i < input.size(); ++i)
            removedBefore += IsPathCharacter(input.at(i)) ? 1 : 0;
        position -= removedBefore;
        input = clean;
        QMetaObject::invokeMethod(m_guard, &PathCharacterGuard::refused, Qt::QueuedConnection);
        return Acceptable;
    }

  private:
    PathCharacterGuard *m_guard;
};

PathCharacterGuard::PathCharacterGuard(QLineEdit *box) : QObject(box), m_box(box)
{
    m_validator = new Validator(this);
    box->setValidator(m_validator);
}

void PathCharacterGuard::setTextUnguarded(const QString &text)
{
    if (!m_box)
        return;
    // setText would run the validator too, and strip the text.
    m_box->setValidator(nullptr);
    m_box->setText(text);
    m_box->setValidator(m_validator);
}

bool PathCharacterGuard::IsPathCharacter(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':');
}

QString PathCharacterGuard::WithoutPathCharacters(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (QChar c : text) {
        if (!IsPathCharacter(c))
            clean.append(c);
    }
    return clean;
}

} // namespace lumora
