#pragma once

#include <QRect>
#include <QScrollBar>

class QWidget;

namespace lumora {

// The focus mark on `rect` of a widget that draws none of its own; call from its paint event
// while it has the focus.
void DrawFocusMark(QWidget *widget, const QRect &rect);

// A horizontal scroll bar that Tab reaches and that shows when it has the keyboard focus: the
// style's scroll bars show nothing, and the keys then change the value without the author seeing
// which bar they move. Right and Down step up, Left and Up step down, Page Down and Page Up by
// the large step, Home and End to the ends (Qt's own scroll bar steps the other way). A new
// value repaints the slider's strip where the slider moved, not the whole bar.
class FocusMarkedScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit FocusMarkedScrollBar(QWidget *parent);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void sliderChange(SliderChange change) override;

  private:
    QRect sliderPlace() const;
    // What a new value repaints: the strip across the bar from where the last paint drew the
    // slider to where it stands now, nothing while it stands there still, or the whole bar.
    QRect movedArea() const;

    QRect m_paintedSlider; // where the last paint drew the slider, and for which position
    int m_paintedPosition = 0;
};

} // namespace lumora
