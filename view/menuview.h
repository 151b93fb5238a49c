#pragma once

#include "core/menudefinition.h"
#include "core/minexitcontrol.h"

#include <QImage>
#include <QWidget>

#include <array>

class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;

namespace lumora {

class MinExitWidget;

// The menu window's face, shared by the player and the editor's preview: the background bitmap,
// a fixed pool of 20 buttons, the text area and the minimise/exit control. Places are given in
// twips and shown in pixels of `twipp` twips each. It tells what the pointer does over each
// element through its signals; what that means is the owner's business.
class MenuView : public QWidget {
    Q_OBJECT
  public:
    explicit MenuView(QWidget *parent = nullptr);

    void setTwipp(int twipp) { m_twipp = twipp; }
    int twipp() const { return m_twipp; }

    // The picture and, if any, its twin of twice the size, drawn instead at a scale of 1.5 or more.
    void setBackground(const QImage &image, const QImage &sharp = QImage());
    QImage background() const { return m_background; }
    QImage sharpBackground() const { return m_sharpBackground; }
    bool showsSharpBackground() const;

    // The button of that index, made when it is first asked for; null outside the pool.
    QPushButton *button(int index);
    int buttonIndex(const QObject *object) const;
    void setButtonSizeTwips(int index, QSize size);
    void moveButtonTwips(int index, QPoint topLeft);
    void hideAllButtons();

    QLabel *textArea() const { return m_textArea; }
    void setTextAreaText(const QString &text);
    QString textAreaText() const { return m_text; }
    // A rectangle with a negative size cannot be applied: the text area stays where it was.
    void setTextAreaRectTwips(const QRect &rect);
    void setTextAreaColour(const QColor &colour);
    void setTextAreaFont(const QFont &font);

    MinExitWidget *minExit() const { return m_minExit; }
    void moveMinExitPixels(QPoint topLeft);

  signals:
    void pointerOverButton(int index);
    void buttonPressed(int index); // a mouse press or a key press on a button
    void buttonFocused(int index, Qt::FocusReason reason);
    void buttonClicked(int index);
    void pointerOverTextArea();
    void pointerOverBackground(QPoint globalPos);
    void backgroundPressed(Qt::MouseButton button, QPoint globalPos);
    void backgroundReleased();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    QPushButton *createButton(int index);
    int toPixels(int twips) const;
    bool filterButtonEvent(int index, QEvent *event);
    bool filterTextAreaEvent(QEvent *event);
    bool isHeldEnter(const QKeyEvent *event);
    bool inHiddenTextArea(QPoint pos) const;
    void paintMinExitOverhang(QPainter &painter, const QRect &painted);

    int m_twipp = 15;
    QImage m_background;
    QImage m_sharpBackground;
    std::array<QPushButton *, MaxButtons> m_buttons{};
    QLabel *m_textArea = nullptr;
    QString m_text;
    bool m_textAreaPlaced = false;
    MinExitWidget *m_minExit = nullptr;
    quint64 m_enterReleasedAt = 0; // the window system's time of the last release of Enter
};

} // namespace lumora
