#pragma once

#include "wizard/model/finishanswers.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QGroupBox;

namespace lumora {
class MessageService;
class TextInput;
} // namespace lumora

namespace lumora::wizard {

class AppearanceStages;
class FinishingStage;
class WizardWindow;

// Stages 9 to 13 in the wizard's window: the appearance stages in panels 9 to 12 and the finishing
// stage in panel 13, whose "&Finish" writes what every stage holds.
class LaterStages : public QObject {
    Q_OBJECT
  public:
    // `panels` are those of stages 9 to 13; `proposedName` starts the file name box;
    // `backToBackground` runs the extra pass from the background stage after a missing bitmap.
    LaterStages(WizardWindow &window, const std::array<QGroupBox *, 5> &panels, MessageService &messages,
                TextInput &input, const QString &proposedName, std::function<void()> backToBackground);

    AppearanceStages &appearance() const { return *m_appearance; }
    FinishingStage &finishing() const { return *m_finishing; }
    // What Finish reads: the menu stages, the answers of buttons 1 to MaxButt, the appearance.
    FinishAnswers answers() const;

  private:
    WizardWindow &m_window;
    AppearanceStages *m_appearance = nullptr;
    FinishingStage *m_finishing = nullptr;
};

} // namespace lumora::wizard
