#pragma once

#include <QPushButton>

namespace lumora {

// A button of the menu window. Enter clicks it as Space does. A focused button shows a dotted
// rectangle inside its edges, in black and white dots, so it is seen over any face. Only the part
// of a button that the window shows is painted: a button far larger than its window costs what
// it shows. A caption's underlined letter shows at all times: Qt tells nothing here of a desktop
// setting that would hide it until Alt is pressed.
class MenuButtonWidget : public QPushButton {
    Q_OBJECT
  public:
    explicit MenuButtonWidget(QWidget *parent = nullptr);

    // The focus mark's rectangle, inside the button's edges.
    QRect focusMarkRect() const;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    QRect shownRect() const; // the part of the button inside its window, in its own pixels
    void paintFocusMark(QPainter &painter, const QRect &shown) const;
};

} // namespace lumora
