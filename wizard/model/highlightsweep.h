#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace lumora::wizard {

// The colour sweep over a note panel: column by column across the label, each pixel that is not
// black takes a colour running from yellow at the left to light grey at the right, and the column
// one step ahead turns red, so a red edge runs in front. Black pixels (the text) stay.
class HighlightSweep {
  public:
    // The label's rectangle in the panel's pixels.
    explicit HighlightSweep(QRect label = {}) : m_label(label) {}

    // The sweep's colour for a column; `column` 0 is the label's left edge.
    QColor colour(int column) const;
    // The columns of one sweep: every pixel column from the label's left to its right edge.
    int columnCount() const { return m_label.width() + 1; }
    int column() const { return m_column; }
    bool done() const { return m_column >= columnCount(); }

    void restart() { m_column = 0; }
    // Paints the next column onto the panel, then starts again from the left when the panel was
    // cleared meanwhile (its top-left pixel is no longer the first column's yellow).
    void step(QImage &panel);

  private:
    QRect m_label;
    int m_column = 0;
};

} // namespace lumora::wizard
