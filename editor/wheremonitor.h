#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QRadioButton;

namespace lumora {

// The "Where?" choice: a small drawn monitor with five option buttons without captions, one in
// the middle of its screen (0) and one in each corner (1 top left, 2 top right, 3 bottom left,
// 4 bottom right): where the menu window will stand on the user's screen. Tab stops at the
// selected option, the arrow keys move the selection, and the monitor rings the focused option.
class WhereMonitor : public QWidget {
    Q_OBJECT
  public:
    static constexpr int OptionCount = 5;

    explicit WhereMonitor(QWidget *parent = nullptr);

    // The selected option, or -1 when none is.
    int selected() const;
    // Selects option `index` without telling anyone; an index outside 0..4 changes nothing.
    void select(int index);
    QRadioButton *option(int index) const { return m_options.at(index); }

    QSize sizeHint() const override;

  signals:
    void clicked(int index);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    QRect screenRect() const;
    void placeOptions();
    void paintFocusMark(QPainter &painter);
    void keepOneTabStop();

    std::array<QRadioButton *, OptionCount> m_options{};
    QButtonGroup *m_group = nullptr;
};

} // namespace lumora
