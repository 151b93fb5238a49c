#include "editor/dialogs/buttonpropertiesdialog.h"

#include "authoring/textboxbreaks.h"
#include "editor/dialogs/dialogtexts.h"
#include "editor/dialogs/quickcommandcard.h"
#include "editor/dialogs/windowplacement.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumora {

namespace {

// The longest line a reader of the menu file takes: a line box holds that much, where its own
// default limit would cut a longer caption or command read from a file.
constexpr int LongestLine = 64 * 1024;

// The buddy ties the label to its field. It also makes QLabel read "&" as a shortcut mark, so the
// "&&" in the caption's label shows as a single "&".
QLabel *FieldLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// A blue, underlined "Quick Info" that answers a click (or Enter when it has the focus).
QLabel *QuickInfoLink(const QString &objectName, const QString &about)
{
    // The "#" target leads nowhere. A QLabel does not open links by itself unless told to, so a
    // click only emits linkActivated, which the constructor connects to a message.
    auto *link = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:#0000ff\">Quick Info</a>"));
    link->setObjectName(objectName);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setCursor(Qt::PointingHandCursor);
    link->setAccessibleName(QStringLiteral("Quick Info"));
    link->setAccessibleDescription(about);
    return link;
}

QLineEdit *LineField(const QString &objectName, const QString &accessibleName)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setAccessibleName(accessibleName);
    // QLineEdit stops at 32767 characters by default and cuts longer text in setText, so the limit
    // has to be raised before setFields fills the box.
    edit->setMaxLength(LongestLine);
    return edit;
}

QHBoxLayout *LabelWithLink(QLabel *label, QLabel *link)
{
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addStretch();
    row->addWidget(link);
    return row;
}

QPushButton *DialogButton(const QString &objectName, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    // Buttons in a QDialog are auto-default, and one that takes the focus would become the default
    // button. With this off, OK stays the default wherever the focus goes.
    button->setAutoDefault(false);
    return button;
}

} // namespace

ButtonPropertiesDialog::ButtonPropertiesDialog(const ButtonPropertyFields &fields, MessageService &messages,
                                               QWidget *parent)
    : QDialog(parent), m_messages(messages)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Button Properties"));

    m_caption = LineField(QStringLiteral("Text1_0"), QStringLiteral("Caption"));
    m_command = LineField(QStringLiteral("Text1_1"), QStringLiteral("Command"));
    m_argument = LineField(QStringLiteral("Text1_2"), QStringLiteral("Commandline Argument"));
    m_description = new QPlainTextEdit;
    m_description->setObjectName(QStringLiteral("Text1_3"));
    m_description->setAccessibleName(QStringLiteral("Descriptive Text"));
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_description->setTabChangesFocus(true);
    m_description->setFixedHeight(m_description->fontMetrics().lineSpacing() * 5 + 12);
    m_exit = new QCheckBox(QStringLiteral("Exit Lumora when this button is clicked."));
    m_exit->setObjectName(QStringLiteral("Check1"));

    QLabel *commandInfo = QuickInfoLink(QStringLiteral("Label8"), QStringLiteral("About the command"));
    QLabel *argumentInfo = QuickInfoLink(QStringLiteral("Label3"), QStringLiteral("About the argument"));
    connect(commandInfo, &QLabel::linkActivated, this,
            [this] { m_messages.show(CommandQuickInfoMessage()); });
    connect(argumentInfo, &QLabel::linkActivated, this,
            [this] { m_messages.show(ArgumentQuickInfoMessage()); });

    QPushButton *ok = DialogButton(QStringLiteral("Command1"), QStringLiteral("&OK"));
    QPushButton *cancel = DialogButton(QStringLiteral("Command3"), QStringLiteral("&Cancel"));
    QPushButton *help = DialogButton(QStringLiteral("Command2"), QStringLiteral("&Help"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ButtonPropertiesDialog::checkAndAccept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &ButtonPropertiesDialog::showQuickCommandCard);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(help);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        FieldLabel(QStringLiteral("Enter the Caption for this button (&& creates shortcut)"), m_caption));
    layout->addWidget(m_caption);
    layout->addLayout(LabelWithLink(
        FieldLabel(QStringLiteral("Enter the Command or link for this button."), m_command), commandInfo));
    layout->addWidget(m_command);
    layout->addLayout(LabelWithLink(
        FieldLabel(QStringLiteral("Commandline Argument (programs only)"), m_argument), argumentInfo));
    layout->addWidget(m_argument);
    layout->addWidget(
        FieldLabel(QStringLiteral("Enter any Descriptive Text for this button"), m_description));
    layout->addWidget(m_description);
    layout->addWidget(m_exit);
    layout->addLayout(buttons);
    m_caption->setMinimumWidth(m_caption->fontMetrics().averageCharWidth() * 52);

    // The fields one after the other, as the author fills them in; the links come last.
    QWidget *const order[] = {m_caption, m_command, m_argument, m_description, m_exit,
                              ok,        cancel,    help,       commandInfo,   argumentInfo};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }

    MakeFixedDialogWindow(*this);
    setFields(fields);
    PlaceDialog(*this, DialogPlace::RightEdgeCentred);
}

ButtonPropertyFields ButtonPropertiesDialog::fields() const
{
    return {m_caption->text(), m_command->text(), m_argument->text(), MenuText(m_description->toPlainText()),
            m_exit->isChecked()};
}

void ButtonPropertiesDialog::setFields(const ButtonPropertyFields &fields)
{
    m_caption->setText(fields.caption);
    m_command->setText(fields.command);
    m_argument->setText(fields.argument);
    m_description->setPlainText(BoxText(fields.description));
    m_exit->setChecked(fields.exitTicked);
}

void ButtonPropertiesDialog::checkAndAccept()
{
    const OkVerdict verdict = CheckButtonFields(fields(), m_messages);
    // The command is written back even when a check fails, so the author sees the replaced
    // slashes: "docs/a.txt" stands as "docs\a.txt" after a No to the path question. It comes
    // before accept() because the caller's fields() reads this box. Setting equal text is skipped,
    // as setText would reset the cursor and the undo history.
    if (m_command->text() != verdict.command) {
        m_command->setText(verdict.command);
    }
    if (verdict.store) {
        accept();
        return;
    }
    if (verdict.focus == OkFocus::CommandSelected) {
        m_command->selectAll();
    }
    // CommandSelected gets here too, after its selection. A missing caption gives None and leaves
    // the focus alone. OtherFocusReason keeps the selection as it is, where a Tab reason would
    // select the whole text.
    if (verdict.focus != OkFocus::None) {
        m_command->setFocus(Qt::OtherFocusReason);
    }
}

void ButtonPropertiesDialog::showQuickCommandCard()
{
    QuickCommandCard card(this);
    card.exec();
}

} // namespace lumora
