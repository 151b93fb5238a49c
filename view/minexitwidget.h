#pragma once

#include "core/minexitcontrol.h"

#include <QWidget>

namespace lumora {

// The minimise/exit control as the menu window shows it: a button-face rectangle with its
// 21 lines, 32 x 14 pixels, in the system's 3D colours.
class MinExitWidget : public QWidget {
    Q_OBJECT
public:
    explicit MinExitWidget(QWidget *parent = nullptr);

    void setLines(const std::vector<ControlLine> &lines);
    const std::vector<ControlLine> &lines() const { return m_lines; }

    // Every pixel a line covers, for drawing and for checking a drawing.
    static QList<QPoint> LinePixels(const ControlLine &line);
    QColor colourOf(ControlColour colour) const;

signals:
    void pressed(QPoint pixel, Qt::MouseButton button);
    void released(QPoint pixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::vector<ControlLine> m_lines;
};

} // namespace lumora
