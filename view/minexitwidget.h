#pragma once

#include "core/minexitcontrol.h"

#include <QColor>
#include <QPair>
#include <QWidget>

namespace lumora {

// The minimise/exit control as the menu window shows it: a button-face rectangle with its
// 21 lines in the system's 3D colours. The widget is the mouse target, exactly the 32 x 14 area;
// the two line ends that reach one row below it lie on the window, which draws them
// (overhangPixels()).
class MinExitWidget : public QWidget {
    Q_OBJECT
  public:
    explicit MinExitWidget(QWidget *parent = nullptr);

    void setLines(const std::vector<ControlLine> &lines);
    const std::vector<ControlLine> &lines() const { return m_lines; }

    QColor colourOf(ControlColour colour) const;
    // The line pixels outside the area, relative to it, each with its colour.
    QList<QPair<QPoint, QColor>> overhangPixels() const;
    // The window's rectangle that holds the area and its overhang.
    QRect drawnRect() const;
    // The part of the control that one half takes, in its own pixels.
    QRect halfRect(ControlHalf half) const;
    // A press and a release in the middle of that half: what a click there does (a screen
    // reader's press action).
    void click(ControlHalf half);

  signals:
    void pressed(QPoint pixel, Qt::MouseButton button);
    void released(QPoint pixel);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    QRect linesReach() const;

    std::vector<ControlLine> m_lines;
    QRect m_drawn;          // the area and where its lines reach beyond it, in its own pixels
    bool m_pressed = false; // a release counts only after a press on the control itself
};

} // namespace lumora
