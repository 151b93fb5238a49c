#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;

namespace lumora {

// Keeps path characters (backslash, slash, colon) out of a file name box, however they come:
// typed, pasted or dropped. The box never holds one, not even for a moment, so nothing that
// reacts to its changes sees a path. Each refused edit is told once through refused(), queued,
// so the message box opens after the edit rather than inside it.
class PathCharacterGuard : public QObject {
    Q_OBJECT
  public:
    explicit PathCharacterGuard(QLineEdit *box);

    // A text put into the box by the program (a menu's line) is shown as it stands.
    void setTextUnguarded(const QString &text);

    static bool IsPathCharacter(QChar c);
    static QString WithoutPathCharacters(const QString &text);

  signals:
    void refused();

  private:
    QPointer<QLineEdit> m_box;
    class Validator;
    Validator *m_validator = nullptr;
};

} // namespace lumora
