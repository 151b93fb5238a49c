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

// The orange 3 x 3 pad of the settings window: image index = 3 x row + column.
class NudgePad : public QWidget {
    Q_OBJECT
  public:
    static constexpr int ImageCount = 9;
    static constexpr int ImageSize = 20; // pixels

    explicit NudgePad(QWidget *parent = nullptr);
    NudgeImage *image(int index) const { return m_images.at(index); }
    QSize sizeHint() const override;

  signals:
    void pressed(int index);
    void released(int index);

  private:
    std::array<NudgeImage *, ImageCount> m_images{};
};

} // namespace lumora
