#pragma once

#include <QWidget>

namespace lumora {

// The editor's mark of a text area that holds no text: a thin dotted frame along its rectangle,
// so the author sees where to click. Every other pixel of the frame is inverted, so it shows on
// any background. It lets every mouse event through to the text area below; the player never
// has one.
class TextAreaFrame : public QWidget {
    Q_OBJECT
  public:
    explicit TextAreaFrame(QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lumora
