#pragma once

#include <QHash>
#include <QObject>
#include <QWidget>

namespace lumora {

class EditorDocument;

// Which gesture a control's change belongs to, so that the changes of one gesture merge into one
// step: a scroll bar's from a press of the mouse on it (its arrow or handle held down) or of a key
// (held down, it repeats within the same gesture); a text box's from the moment it takes the focus.
class GestureWatch : public QObject {
    Q_OBJECT
  public:
    explicit GestureWatch(EditorDocument &document, QObject *parent = nullptr);

    void watchBar(QWidget *bar);
    void watchBox(QWidget *box);
    int gesture(const QWidget *control) const { return m_gestures.value(control); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    EditorDocument &m_document;
    QHash<const QObject *, int> m_gestures;
    QHash<const QObject *, bool> m_isBox;
};

} // namespace lumora
