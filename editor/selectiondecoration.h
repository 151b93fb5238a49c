#pragma once

#include <QRect>
#include <QWidget>

#include <array>

namespace lumora {

// The text area's selection as the editor's preview shows it: an outline over the text area's
// rectangle and eight small squares, one under each sizing handle, all drawn by inverting the
// pixels under them, so they show on any background. It lies over the whole preview and lets
// every mouse event through to what is below.
class SelectionDecoration : public QWidget {
    Q_OBJECT
  public:
    explicit SelectionDecoration(QWidget *parent);

    // Pixels of the preview: the outline's rectangle and the squares' top-left corners.
    void setOutline(const QRect &outline);
    void setSquares(const std::array<QPoint, 8> &topLefts, int size);
    QRect outline() const { return m_outline; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QRect m_outline;
    std::array<QPoint, 8> m_squares{};
    int m_squareSize = 5;
};

// One of the eight invisible sizing handles above the squares: it catches the mouse and shows
// the sizing pointer of its place.
class SizingHandle : public QWidget {
    Q_OBJECT
  public:
    SizingHandle(int index, QWidget *parent);
    int index() const { return m_index; }

    static Qt::CursorShape PointerOf(int index);

  signals:
    void pressed(int index, Qt::MouseButton button);
    void moved(int index, QPoint inHandle);
    void released(int index);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    int m_index;
};

} // namespace lumora
