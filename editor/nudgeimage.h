#pragma once

#include <QWidget>

#include <array>

namespace lumora {

// One image of the nudge pad: an orange tile with an arrow towards its side of the pad (the
// centre shows a ring: it brings lost elements home). Pressed, it shows a single-line border.
class NudgeImage : public QWidget {
    Q_OBJECT
  public:
    NudgeImage(int index, QWidget *parent = nullptr);
    int index() const { return m_index; }
    void setPressedLook(bool pressed);
    bool hasPressedLook() const { return m_pressed; }

  signals:
    void pressed(int index);
    void released(int index);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    void paintArrow(QPainter &painter) const;
    int m_index;
    bool m_pressed = false;
};

// The orange 3 x 3 pad of the settings window: image index = 3 x row + column. Tab reaches it;
// while it has the focus, the keys of the pad's directions hold its images as the mouse does: the
// arrows the sides, Home, Page Up, End and Page Down the corners, Space the centre.
class NudgePad : public QWidget {
    Q_OBJECT
  public:
    static constexpr int ImageCount = 9;
    static constexpr int ImageSize = 20;  // pixels
    static constexpr int FocusMargin = 2; // pixels round the images, where the focus mark lies

    explicit NudgePad(QWidget *parent = nullptr);
    NudgeImage *image(int index) const { return m_images.at(index); }
    QSize sizeHint() const override;

    // The image a key holds, or -1.
    static int ImageOfKey(int key);

  signals:
    void pressed(int index);
    void released(int index);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    std::array<NudgeImage *, ImageCount> m_images{};
    int m_keyHeld = -1;
};

} // namespace lumora
