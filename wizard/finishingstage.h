#pragma once

#include "wizard/lazystages.h"
#include "wizard/model/finishanswers.h"
#include "wizard/model/finishwrite.h"
#include "wizard/stagepage.h"
#include "wizard/twipsplacement.h"

#include <QObject>
#include <QString>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace lumora {
class MessageService;
}

namespace lumora::wizard {

class NotePanel;

// The last stage: the menu's file name with its test, and "&Finish", which writes the menu. Next
// does not leave it, and its name box holds its answer.
class FinishingStage : public QObject, public StagePage {
    Q_OBJECT
  public:
    // What Finish needs of the rest of the wizard: the answers of every stage, and what to do
    // with the window when the bitmap is missing, the gap was lowered or the menu was written.
    struct Links {
        std::function<FinishAnswers()> answers;
        std::function<void()> backToBackground; // the extra pass from the background stage
        std::function<void(int)> lowerGap;      // the gap scroll bar takes the lowered gap
        std::function<void()> written;          // the Cancel button becomes "E&xit"
        std::function<void()> beep;
    };

    // `proposedName` starts the name box; empty: "lumorun.ini".
    FinishingStage(QGroupBox *panel, const TwipsPlacement &place, const QString &programDirectory,
                   MessageService &messages, Links links, const QString &proposedName = QString());

    // The stage's panel, its controls built.
    QGroupBox *panel() const { return m_stage.need(0); }

    NotePanel *note() const;
    QPushButton *finishButton() const;
    QLineEdit *fileNameBox() const;
    QString fileName() const;

    // "&Finish": the whole of WriteWizardMenu with its messages; the outcome for those who ask.
    FinishOutcome finish();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void build(QGroupBox *panel);
    void testName();
    void testUntestedName();

    TwipsPlacement m_place;
    QString m_programDirectory;
    QString m_proposedName;
    MessageService &m_messages;
    Links m_links;
    LazyStages m_stage;
    NotePanel *m_note = nullptr;
    QLineEdit *m_fileName = nullptr;
    QPushButton *m_finish = nullptr;
    bool m_testingName = false;
    bool m_nameUntested = false; // the box was left for "&Finish" by a press that has not ended
};

} // namespace lumora::wizard
