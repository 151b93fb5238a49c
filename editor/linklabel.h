#pragma once

#include <QLabel>

namespace lumora {

// A blue, underlined text that acts like a button: a left click on it, or Space or Enter while
// it has the keyboard focus, activates it. Tab reaches it, and it shows the focus mark then.
class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    LinkLabel(const QString &text, QWidget *parent);

  signals:
    void activated();

  protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lumora
