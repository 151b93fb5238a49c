#pragma once

#include "core/playersession.h"
#include "platform/folderfiles.h"
#include "platform/programlocation.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <memory>

class QEventLoop;

namespace lumora {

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

// lumorun: the player's session on a Qt menu window, with the services of this system.
class Player : public QObject, private PlayerPort {
    Q_OBJECT
  public:
    explicit Player(const PlayerServices &services, QObject *parent = nullptr);
    ~Player() override;

    // Start-up, once the program knows it is the only one running. False: the program has ended.
    bool start(const QString &commandLine);
    // What a click on button `index` does.
    void runButtonCommand(int index) { m_session.runButtonCommand(index); }
    // Every button of a running entry animation onto its target now.
    void finishAnimation() { m_session.finishAnimation(); }

    MenuView *window() const { return m_view.get(); }
    const MenuLoader &loader() const { return m_session.loader(); }
    bool hasEnded() const { return m_session.hasEnded(); }
    bool isTopmost() const { return m_session.isTopmost(); }

  signals:
    void ended();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void connectView();
    void onButtonFocused(int index, Qt::FocusReason reason);
    void onBackgroundPressed(Qt::MouseButton button, QPoint globalPos);
    void onPointerOverBackground(QPoint globalPos);
    void onRevertTimer();
    QTimer &timer(PlayerTimer which);

    // PlayerPort
    void showMessage(const MessageText &message) override;
    void playSound(const std::u16string &path, bool wait) override;
    int shellOpen(const std::u16string &file, const std::u16string &argument,
                  const std::u16string &directory) override;
    void startTimer(PlayerTimer which, int intervalMs) override;
    void stopTimer(PlayerTimer which) override;
    long long clockMs() override;
    void processPendingEvents() override;
    void quit() override;
    void setCaption(const std::u16string &caption) override;
    void showBackground() override;
    void presentWindow(const PlayerMenu &menu) override;
    void presentButtonsAndText(const PlayerMenu &menu) override;
    void placeWindow(const Rect &window) override;
    void setTopmost(bool topmost) override;
    void showFirstFrame() override;
    void hideWindow() override;
    void minimise() override;
    void raiseWindow() override;
    void takeFocusBack() override;
    void hideAllButtons() override;
    void moveButton(int index, Point topLeft) override;
    void focusButton(int index) override;
    void setText(const std::u16string &text) override;
    void setMinExitLines(const std::vector<ControlLine> &lines) override;

    PlayerServices m_services;
    FolderFiles m_folder;
    std::unique_ptr<MenuView> m_view;
    QTimer m_revertTimer;
    int m_revertIntervalMs = 0; // what the session asked for; a countdown resumed may run shorter
    QTimer m_animationTimer;
    QElapsedTimer m_clock;
    QEventLoop *m_firstPaint = nullptr;
    Qt::MouseButton m_dragButton = Qt::NoButton;
    QPoint m_dragStartGlobal;
    QPoint m_dragStartWindow;
    PlayerSession m_session; // last: it reaches the members above through the port
};

} // namespace lumora
