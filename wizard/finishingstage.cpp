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

FinishingStage::FinishingStage(QGroupBox *panel, const TwipsPlacement &place, const QString &programDirectory,
                               MessageService &messages, Links links)
    : QObject(panel), m_programDirectory(programDirectory), m_messages(messages), m_links(std::move(links))
{
    StageText(
        panel, place, QStringLiteral("Label13_0"),
        QStringLiteral("Congratulations! The Lumora Setup Wizard has now collected all the information it "
                       "requires to set up your menu. Click \"Finish\" to save your menu now."),
        QRect(120, 360, 3855, 735));
    StageText(panel, place, QStringLiteral("Label13_1"), QStringLiteral("INI Filename"),
              QRect(120, 1320, 3855, 255));
    m_fileName = new QLineEdit(QStringLiteral("lumorun.ini"), panel);
    m_fileName->setObjectName(QStringLiteral("Text9"));
    m_fileName->setAccessibleName(QStringLiteral("INI Filename"));
    place.place(m_fileName, 120, 1560, 3855, 285);
    m_fileName->installEventFilter(this);

    // The frame may already hold the button and the note panel (it gives "&Finish" the focus and
    // runs the note's sweep); they are taken over rather than doubled.
    m_finish = panel->findChild<QPushButton *>(QStringLiteral("Command7"), Qt::FindDirectChildrenOnly);
    if (!m_finish) {
        m_finish = new QPushButton(QStringLiteral("&Finish"), panel);
        m_finish->setObjectName(QStringLiteral("Command7"));
        place.place(m_finish, 2760, 2040, 1215, 375);
    }
    m_finish->setAccessibleName(QStringLiteral("Finish"));
    connect(m_finish, &QPushButton::clicked, this, [this] { finish(); });
    QWidget::setTabOrder(m_fileName, m_finish);

    EtchedLine(panel, place, QStringLiteral("Line13"), 120, 2520, 3855);
    m_note = panel->findChild<NotePanel *>(QStringLiteral("HLBack1"), Qt::FindDirectChildrenOnly);
    if (!m_note) {
        m_note = new NotePanel(QStringLiteral("Please note:"), true, panel);
        m_note->setObjectName(QStringLiteral("HLBack1"));
        place.place(m_note, 120, 2640, 3855, 255);
    }
    StageText(
        panel, place, QStringLiteral("Label13_2"),
        QStringLiteral("The Setup Wizard places the buttons and the descriptive text on your background by "
                       "itself. To move these elements, open the INI file in the INI programmer (lumopad), "
                       "which lets you place each element on the background interactively."),
        QRect(120, 3000, 3855, 1215));
}

QString FinishingStage::fileName() const
{
    return m_fileName->text();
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
            connect(
                m_finish, &QAbstractButton::released, this,
                [this] { QTimer::singleShot(0, this, &FinishingStage::testUntestedName); },
                Qt::SingleShotConnection);
        } else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            testName();
        }
    }
    return QObject::eventFilter(watched, event);
}

void FinishingStage::testName()
{
    m_nameUntested = false;
    m_testingName = true;
    m_fileName->setText(TestMenuFileName(m_fileName->text(), m_messages));
    m_testingName = false;
}

void FinishingStage::testUntestedName()
{
    if (m_nameUntested && m_fileName->isVisible())
        testName();
}

FinishOutcome FinishingStage::finish()
{
    // Pressed while the name box still has the focus (a click, a screen reader's press), the
    // test runs as it would on the way to the button.
    if (m_nameUntested || m_fileName->window()->focusWidget() == m_fileName)
        testName();
    FinishAnswers answers = m_links.answers ? m_links.answers() : FinishAnswers();
    answers.fileName = fileName();
    FinishOutcome outcome = WriteWizardMenu(answers, m_programDirectory);
    if (outcome.layout.gapReduced && m_links.lowerGap)
        m_links.lowerGap(outcome.layout.gap);
    if (outcome.result == FinishResult::Written && m_links.written)
        m_links.written();
    if (outcome.beep && m_links.beep)
        m_links.beep();
    for (const Message &message : outcome.messages)
        m_messages.show(message);
    if (outcome.result == FinishResult::BackgroundMissing && m_links.backToBackground)
        m_links.backToBackground();
    return outcome;
}

} // namespace lumora::wizard
