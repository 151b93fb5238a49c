#pragma once

#include "core/textarearules.h"
#include "platform/programlocation.h"
#include "player/menufolder.h"

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <memory>

class QEventLoop;

namespace lumora {

class AnimationDriver;
class MenuView;
class MessageService;
class Shell;
class SoundPlayer;
class WindowStacking;

struct PlayerServices {
    ProgramLocation location;
    MessageService *messages = nullptr;
    Shell *shell = nullptr;
    SoundPlayer *sound = nullptr;
    WindowStacking *stacking = nullptr;
    int twipp = 15;
    QSize screenTwips;
};

// lumorun: the menu window, from start-up to the end of the program.
class Player : public QObject, private MenuFolder {
    Q_OBJECT
  public:
    explicit Player(const PlayerServices &services, QObject *parent = nullptr);
    ~Player() override;

    // Start-up, once the program knows it is the only one running. False: the program has ended.
    bool start(const QString &commandLine);
    // What a click on button `index` does.
    void runButtonCommand(int index);

    MenuView *window() const { return m_view.get(); }
    const MenuLoader &loader() const { return m_loader; }
    bool hasEnded() const { return m_ended; }
    bool isTopmost() const { return m_topmost; }
    AnimationDriver *animation() const { return m_animation.get(); }

  signals:
    void ended();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    bool loadMenu();
    void waitForFirstPaint();
    void startEntryAnimation();
    void unload();
    void endProgram();
    void setTopmost(bool topmost);
    void runShellCommand(int index, const QString &file, const QString &directory);
    void loadFallbackMenu(const QString &file);

    void showMessage(const MessageText &message) override;
    void playMenuSound(const std::u16string &name, bool wait) override;
    void hideWindow() override;
    void backgroundDecoded(const QImage &image) override;

    void connectView();
    void react(const TextAreaReaction &reaction);
    void onRevertTimer();
    void onButtonFocused(int index, Qt::FocusReason reason);
    void onBackgroundPressed(Qt::MouseButton button, QPoint globalPos);
    void onPointerOverBackground(QPoint globalPos);
    void onMinExitPressed(QPoint pixel);
    void onMinExitReleased(QPoint pixel);
    QString description(int index) const;

    PlayerServices m_services;
    std::unique_ptr<MenuView> m_view;
    std::unique_ptr<AnimationDriver> m_animation;
    MenuLoader m_loader;
    TextAreaRules m_text;
    QTimer m_revertTimer;
    QEventLoop *m_firstPaint = nullptr;
    QString m_newIni;
    bool m_loadupOn = true;
    bool m_menuSnd = false;
    bool m_ended = false;
    bool m_topmost = false;
    bool m_minimiseHalfPressed = false;
    Qt::MouseButton m_dragButton = Qt::NoButton;
    QPoint m_dragStartGlobal;
    QPoint m_dragStartWindow;
};

} // namespace lumora
