#pragma once

#include "core/geometry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace lumora::wizard {

// The answers of the sample buttons, which do nothing but answer: one count for all of them,
// a fixed message for each of the first twelve clicks, then a draw between the last two.
class SampleButtonMessages {
  public:
    // `draw` gives a number in [0, 1) for the thirteenth click and every later one.
    explicit SampleButtonMessages(std::function<double()> draw);
    SampleButtonMessages(); // the system's random numbers

    QString click();
    int count() const { return m_count; }

  private:
    std::function<double()> m_draw;
    int m_count = 0;
};

// The three sample buttons of the gap stage, in twips of their stage: the first stays where it
// is, the others follow it with the gap between them; one that leaves the sample's dark panel is
// hidden rather than moved (in a row the second is always shown).
struct GapSample {
    std::array<Rect, 3> buttons;
    std::array<bool, 3> shown{true, true, true};
};
GapSample ArrangeGapSample(bool vertical, int gapPixels, int twipp);

// The longest of the captions by number of characters (ampersands count), the first of equals;
// empty when there are none.
QString LongestCaption(const QStringList &captions);

} // namespace lumora::wizard
