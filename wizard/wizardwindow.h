#pragma once

#include "authoring/drivemapping.h"
#include "platform/programlocation.h"
#include "wizard/model/stagemachine.h"
#include "wizard/twipsplacement.h"

#include <QSize>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QGroupBox;
class QPushButton;

namespace lumora {
class MessageService;
class Shell;
class TextInput;
} // namespace lumora

namespace lumora::wizard {

class ButtonStages;
class FileLocator;
class LaterStages;
class MenuStages;
class NotePanel;
class StagePage;

// What the wizard needs from the system it runs on.
struct WizardEnvironment {
    ProgramLocation location; // the program directory, where the menu is written
    QString menuName;         // the menu file named on the command line: the proposed file name
    // The drives the lists and the locator share; null: the window's own for the program directory.
    DriveMapping *drives = nullptr;
    MessageService *messages = nullptr;
    TextInput *input = nullptr;
    FileLocator *locator = nullptr; // null: the command stage's locators count as cancelled
    Shell *shell = nullptr;         // opens the help page
    QString executableDirectory;    // where the help page is looked for after the program directory
    int twipp = 15;
    QSize screenPixels{1024, 768};
};

// The wizard's window: the banner, one panel per stage with Back, Next and Cancel under them,
// and the stage machine they drive.
class WizardWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int StageCount = 14;
    static constexpr int NoteCount = 3;
    // Each stage's entry runs its note panel's sweep after this long; a repaint of the panel
    // after a millisecond.
    static constexpr int EntrySweepDelay = 50;
    static constexpr int RepaintSweepDelay = 1;

    explicit WizardWindow(const WizardEnvironment &environment, QWidget *parent = nullptr);
    ~WizardWindow() override;

    // Start-up: the window placed and shown, Next once; nothing changed yet. A stage is built
    // when it is first shown (or its answers read), with the start values it would have had.
    void start();

    // The Back, Next and Cancel buttons.
    void back();
    void next();
    void cancel();
    // After a successful save the Cancel button reads "E&xit" and closes without a question.
    void markSaved();
    void openHelp();

    const StageMachine &machine() const { return m_machine; }
    // The panel of a stage, its controls built.
    QGroupBox *panel(int stage);
    // A note panel, its stage built.
    NotePanel *note(int index);
    int hlTarget() const { return m_hlTarget; }
    MenuStages &menuStages() const { return *m_menuStages; }
    ButtonStages &buttonStages() const { return *m_buttonStages; }
    const DriveMapping &drives() const { return *m_drives; }
    const TwipsPlacement &placement() const { return m_place; }
    // The window's size in pixels: the Cancel button's right edge and 16 pixels, by the banner's
    // height.
    QSize clientSize() const;

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    enum class Step { Back, Next };

    void buildFrame();
    void buildLaterStages();
    StagePage &page(int stage) const;
    QGroupBox *builtPanel(int stage);
    void holdStageParts(int stage);
    void keepNote(int index, NotePanel *note);
    void takeKeysAsAButtonDoes(QPushButton *button);
    bool refuseOnNext();
    void moveStage(Step step);
    void returnToBackground();
    void showCurrentStage();
    void enterStage();
    void startSweepTimer(int target, int delay);
    void fileSaver();
    void stopSweeps();
    void notePanelRepainted(int index);
    bool confirmLeaving();
    void placeOnScreen();

    WizardEnvironment m_environment;
    TwipsPlacement m_place;
    std::unique_ptr<DriveMapping> m_ownDrives;
    DriveMapping *m_drives;
    StageMachine m_machine;
    std::array<QGroupBox *, StageCount> m_panels{};
    std::array<NotePanel *, NoteCount> m_notes{}; // null until their stage is built
    MenuStages *m_menuStages = nullptr;
    ButtonStages *m_buttonStages = nullptr;
    LaterStages *m_later = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_finish = nullptr;           // "&Finish", once the last stage is built
    std::vector<QPushButton *> m_frameButtons; // Back, Next, Cancel and "&Finish"
    QTimer m_sweepStart;                       // Timer1
    int m_hlTarget = 0;
    bool m_leaving = false; // the close that follows a confirmed Cancel asks nothing more
};

} // namespace lumora::wizard
