#pragma once

#include "editor/previewstate.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <array>
#include <memory>
#include <vector>

class QWidget;

namespace lumora {

class AnimationDriver;
class MenuView;
class SelectionDecoration;
class SizingHandle;
class TextAreaFrame;

// The editor's live preview: the player's own menu window (view/) showing the menu being edited,
// with the text area's selection drawn over it and eight invisible sizing handles. It tells the
// editor what the mouse does on each element, in pixels inside that element; it decides nothing.
class PreviewWindow : public QObject {
    Q_OBJECT
  public:
    explicit PreviewWindow(int twipp, QObject *parent = nullptr);
    ~PreviewWindow() override;

    MenuView *view() const { return m_view.get(); }
    QWidget *widget() const; // the view as a window, for code that needs no more of it
    SelectionDecoration *decoration() const { return m_decoration; }
    // The dotted frame of a text area that holds no text, shown while it is not selected.
    TextAreaFrame *emptyTextAreaFrame() const { return m_emptyFrame; }
    SizingHandle *handle(int index) const { return m_handles.at(index); }
    int twipp() const { return m_twipp; }

    // Shows the state: the window's caption, picture, place and size, the buttons, the text
    // area, the minimise/exit control and the selection. Buttons under an animation keep the
    // animation's places.
    void present(const PreviewState &state);
    void setText(const QString &text);
    QString text() const;

    // The entry animation on the preview, by the player's own steps and driver.
    struct Animation {
        QList<QPoint> targetsTwips;
        QSize buttonSizeTwips;
        QSize windowTwips;
        int alignVal = 0;
        int animr = 0;
        int loadOrd = 0;
    };
    void playAnimation(const Animation &animation);
    bool animating() const;
    AnimationDriver *animationDriver() const { return m_animation.get(); }

    // The preview without the editor's decoration and frame: what the player shows.
    QImage grabWithoutDecoration();

  signals:
    void buttonPressed(int index, Qt::MouseButton button, QPoint pixels);
    void buttonMoved(int index, QPoint pixels);
    void buttonReleased(int index);
    void buttonClicked(int index);
    void textAreaPressed(Qt::MouseButton button, QPoint pixels);
    void textAreaMoved(QPoint pixels);
    void textAreaReleased();
    void textAreaDoubleClicked();
    void handlePressed(int index);
    void handleMoved(int index, QPoint pixels);
    void handleReleased(int index);
    void minExitPressed(Qt::MouseButton button, QPoint pixels);
    void minExitMoved(QPoint pixels);
    void minExitReleased();
    void backgroundClicked();
    void backgroundMoved();
    void animationFinished();
    void helpRequested(); // F1

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void watchButtons(int count);
    bool filterButton(int index, QEvent *event);
    bool filterTextArea(QEvent *event);
    bool filterMinExit(QEvent *event);
    bool filterBackground(QEvent *event);
    void presentSelection(const PreviewState &state);
    std::vector<QWidget *> placedChildren() const;
    std::vector<QRect> places() const;
    QRect movedArea(const std::vector<QRect> &before) const;
    void paintNow(const QRect &moved);
    void presentEmptyFrame();
    int toPixels(int twips) const;
    QPoint toPixels(QPoint twips) const;

    int m_twipp;
    std::unique_ptr<MenuView> m_view;
    std::unique_ptr<AnimationDriver> m_animation;
    SelectionDecoration *m_decoration = nullptr;
    TextAreaFrame *m_emptyFrame = nullptr;
    std::array<SizingHandle *, 8> m_handles{};
    int m_watchedButtons = 0;
    bool m_backgroundPressed = false;
    bool m_presented = false;
    QFont m_font;
    QColor m_colour;
};

} // namespace lumora
