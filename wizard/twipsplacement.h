#pragma once

#include <QRect>
#include <QWidget>

namespace lumora::wizard {

// Converts the twips the wizard lays its window out in to the pixels of the screen.
class TwipsPlacement {
  public:
    explicit TwipsPlacement(int twipp) : m_twipp(twipp > 0 ? twipp : 15) {}

    int twipp() const { return m_twipp; }
    int pixels(int twips) const { return qRound(double(twips) / m_twipp); }
    QRect rect(int left, int top, int width, int height) const
    {
        return {pixels(left), pixels(top), pixels(width), pixels(height)};
    }
    void place(QWidget *widget, int left, int top, int width, int height) const
    {
        widget->setGeometry(rect(left, top, width, height));
    }

  private:
    int m_twipp;
};

} // namespace lumora::wizard
