#pragma once

#include "wizard/model/highlightsweep.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace lumora::wizard {

// A note label on its borderless panel, over which the highlight sweep runs. The panel keeps
// what it shows in a picture of its own, so the sweep paints on what it reads, as on a picture
// box; a repaint of the panel (clear()) brings back its face and the black label text.
class NotePanel : public QWidget {
    Q_OBJECT
  public:
    NotePanel(const QString &label, bool bold, QWidget *parent = nullptr);

    // The whole sweep takes this long, whatever the number of columns.
    static constexpr int SweepMilliseconds = 600;

    QString label() const { return m_label; }
    // The panel as it shows now, in its own pixels.
    const QImage &picture() const { return m_picture; }
    const HighlightSweep &sweep() const { return m_sweep; }
    bool sweeping() const { return m_timer.isActive(); }

    // The panel is repainted: its face and text come back, and a sweep under way starts again.
    void clear();
    // One sweep from the left, a column per tick of a timer, paced by the time gone by.
    void startSweep();
    void stopSweep();
    // Paints the next column at once (what a tick does when it is on time).
    void stepSweep();

  signals:
    void repainted();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    void tick();
    QRect labelRect() const;
    int dueColumns() const;

    QString m_label;
    QImage m_picture;
    HighlightSweep m_sweep;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
};

} // namespace lumora::wizard
