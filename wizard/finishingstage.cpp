/*
 * Shows the wizard's last page, checks the name typed for the menu file and writes the menu. The
 * name is tested when its box loses the focus, or is put off until a press of the button has
 * ended, and finish catches up on a test still due. finish then gathers the answers through the
 * links, has the menu written and reports the outcome through further links and messages. The
 * controls are built on first need, so the accessors ask for the panel before they return a
 * widget.
 */
#include "wizard/finishingstage.h"

#include "platform/messages.h"
#include "wizard/model/finishname.h"
#include "wizard/notepanel.h"
#include "wizard/stagetexts.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace lumora::wizard {

// An empty proposed name falls back to lumorun.ini. The name reaches the edit box only when the
// page is built.
FinishingStage::FinishingStage(QGroupBox *panel, const TwipsPlacement &place, const QString &programDirectory,
                               MessageService &messages, Links links, const QString &proposedName)
    : QObject(panel), m_place(place), m_programDirectory(programDirectory),
      m_proposedName(proposedName.isEmpty() ? QStringLiteral("lumorun.ini") : proposedName),
      m_messages(messages), m_links(std::move(links)),
      m_stage({panel}, [this](int, QGroupBox *panel) { build(panel); })
{
}

void FinishingStage::build(QGroupBox *panel)
{
    StageText(
        panel, m_place, QStringLiteral("Label13_0"),
        QStringLiteral("Congratulations! The Lumora Setup Wizard has now collected all the information it "
                       "requires to set up your menu. Click \"Finish\" to save your menu now."),
        QRect(120, 360, 3855, 735));
    StageText(panel, m_place, QStringLiteral("Label13_1"), QStringLiteral("INI Filename"),
              QRect(120, 1320, 3855, 255));
    m_fileName = new QLineEdit(m_proposedName, panel);
    m_fileName->setObjectName(QStringLiteral("Text9"));
    m_fileName->setAccessibleName(QStringLiteral("INI Filename"));
    m_place.place(m_fileName, 120, 1560, 3855, 285);
    // Needed for the name test on leaving the box: eventFilter sees the box's focus events only
    // through this.
    m_fileName->installEventFilter(this);

    m_finish = new QPushButton(QStringLiteral("&Finish"), panel);
    m_finish->setObjectName(QStringLiteral("Command7"));
    m_finish->setAccessibleName(QStringLiteral("Finish"));
    m_place.place(m_finish, 2760, 2040, 1215, 375);
    connect(m_finish, &QPushButton::clicked, this, [this] { finish(); });

    EtchedLine(panel, m_place, QStringLiteral("Line13"), 120, 2520, 3855);
    m_note = new NotePanel(QStringLiteral("Please note:"), true, panel);
    m_note->setObjectName(QStringLiteral("HLBack1"));
    m_place.place(m_note, 120, 2640, 3855, 255);
    StageText(
        panel, m_place, QStringLiteral("Label13_2"),
        QStringLiteral("The Setup Wizard places the buttons and the descriptive text on your background by "
                       "itself. To move these elements, open the INI file in the INI programmer (lumopad), "
                       "which lets you place each element on the background interactively."),
        QRect(120, 3000, 3855, 1215));
}

NotePanel *FinishingStage::note() const
{
    panel();
    return m_note;
}

QPushButton *FinishingStage::finishButton() const
{
    panel();
    return m_finish;
}

QLineEdit *FinishingStage::fileNameBox() const
{
    panel();
    return m_fileName;
}

// Goes through fileNameBox, which builds the page, so the proposed name is returned even if the
// page was never shown.
QString FinishingStage::fileName() const
{
    return fileNameBox()->text();
}

bool FinishingStage::eventFilter(QObject *watched, QEvent *event)
{
    // The name is tested whenever the box loses the focus within the window, on the way to
    // "&Finish" too; not when another window comes to the front (the question's own box among
    // them).
    if (watched == m_fileName && event->type() == QEvent::FocusOut && !m_testingName) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::MouseFocusReason && QApplication::focusWidget() == m_finish) {
            // A question shown while "&Finish" is being pressed would take the press's release,
            // and the click would be lost: the test waits for the click, or for its end without one.
            m_nameUntested = true;
            // The button emits released before clicked. The zero timer lets finish run first on a
            // real click, and finish tests the name and clears the flag; after a press dragged off
            // the button the timer does the test itself.
            connect(
                m_finish, &QAbstractButton::released, this,
                [this] { QTimer::singleShot(0, this, &FinishingStage::testUntestedName); },
                Qt::SingleShotConnection);
        } else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            testName();
        }
    }
    // The event is passed on in every case, so the box still handles its own loss of focus.
    return QObject::eventFilter(watched, event);
}

// m_testingName keeps eventFilter from starting a second test if a question takes the focus from
// the box. Clearing m_nameUntested first makes a test still waiting on the timer do nothing.
void FinishingStage::testName()
{
    m_nameUntested = false;
    m_testingName = true;
    m_fileName->setText(TestMenuFileName(m_fileName->text(), m_messages));
    m_testingName = false;
}

void FinishingStage::testUntestedName()
{
    // If the page is hidden by now, the flag stays set and finish will test the name later.
    if (m_nameUntested && m_fileName->isVisible())
        testName();
}

FinishOutcome FinishingStage::finish()
{
    panel();
    // Pressed while the name box still has the focus (a click, a screen reader's press), the
    // test runs as it would on the way to the button.
    if (m_nameUntested || m_fileName->window()->focusWidget() == m_fileName)
        testName();
    FinishAnswers answers = m_links.answers ? m_links.answers() : FinishAnswers();
    // The name is read from the box after the test, which may have replaced it, and overrides the
    // one the link supplied.
    answers.fileName = fileName();
    FinishOutcome outcome = WriteWizardMenu(answers, m_programDirectory);
    // A reduced gap is handed back whatever the result of the writing was.
    if (outcome.layout.gapReduced && m_links.lowerGap)
        m_links.lowerGap(outcome.layout.gap);
    if (outcome.result == FinishResult::Written && m_links.written)
        m_links.written();
    if (outcome.beep && m_links.beep)
        m_links.beep();
    // The messages come after the written and beep links but before the return to the background
    // stage, so the user reads them while this page is still in view.
    for (const Message &message : outcome.messages)
        m_messages.show(message);
    if (outcome.result == FinishResult::BackgroundMissing && m_links.backToBackground)
        m_links.backToBackground();
    return outcome;
}

} // namespace lumora::wizard
