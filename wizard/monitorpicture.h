#pragma once

#include "wizard/twipsplacement.h"

#include <QWidget>

namespace lumora::wizard {

// The monitor the place stage draws under its five options: a grey screen in a dark frame with
// green edge lines, on a stand of stacked dark bars. Its geometry is in the stage's twips.
class MonitorPicture : public QWidget {
    Q_OBJECT
  public:
    MonitorPicture(const TwipsPlacement &place, QWidget *parent = nullptr);

    static const QColor ScreenGrey;
    static const QColor FrameDark;
    static const QColor EdgeGreen;
    // The screen's rectangle in the stage's twips; the options sit inside it.
    static QRect ScreenTwips();

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    TwipsPlacement m_place;
};

} // namespace lumora::wizard
