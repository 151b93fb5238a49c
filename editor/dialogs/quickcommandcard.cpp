/*
 * Builds a read-only help window from a table of examples: an introduction, one framed paragraph
 * per table row, a note and an OK button, stacked in a single column. The order inside the
 * constructor matters, since the labels get their width only once all of them are in the layout,
 * and the window is fixed and placed after that.
 */
#include "editor/dialogs/quickcommandcard.h"

#include "editor/dialogs/windowplacement.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumora {

namespace {

struct Example {
    const char *frame;
    const char *text;
};

// A new row here is enough to add a frame to the card. The texts are read as Latin-1, so
// characters outside it would come out wrong.
const Example Examples[] = {
    {"INI File", "Must conform to a \"lumo*.ini\" mask, e.g. lumo_01.ini, lumo002.ini, or lumoprog.ini"},
    {"File", "\"\\directory\\file.doc\" (on the CD), or \"C:\\windows\\readme.txt\""},
    {"Program", "\"\\directory\\program.exe\" (on the CD), or \"C:\\windows\\Notepad.exe\""},
    {"Directory", "\"\\directory\\directory\\\" (on the CD), or \"C:\\windows\\\", even \"C:\\windows\""},
    {"Internet Site", "\"http://www.example.com/index.html\""},
    {"Exit Button", "Remember to leave the command blank for an Exit Button."},
};

QLabel *Paragraph(const QString &text, const QString &objectName)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    // Stops QLabel from guessing the format, so a text that looks like markup would still be shown
    // literally.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QGroupBox *ExampleFrame(const Example &example, int number)
{
    auto *frame = new QGroupBox(QString::fromLatin1(example.frame));
    frame->setObjectName(QStringLiteral("Frame%1").arg(number));
    auto *layout = new QVBoxLayout(frame);
    QLabel *text = Paragraph(QString::fromLatin1(example.text), QStringLiteral("Example%1").arg(number));
    text->setAccessibleName(QString::fromLatin1(example.frame));
    layout->addWidget(text);
    return frame;
}

} // namespace

QuickCommandCard::QuickCommandCard(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Quick Command Card"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Paragraph(QStringLiteral("Just enter the command for the action you want Lumora to "
                                               "carry out when the User clicks this button. The syntax for "
                                               "each of the available commands is summarised below."),
                                QStringLiteral("Introduction")));
    // Numbers the object names from one in table order: the first row gives Frame1 and Example1,
    // the last Frame6 and Example6. Reordering the table moves the names to other examples.
    int number = 1;
    for (const Example &example : Examples) {
        layout->addWidget(ExampleFrame(example, number++));
    }
    layout->addWidget(Paragraph(
        QStringLiteral("Please note that INI Files (sub-menus) must have no path information entered."),
        QStringLiteral("Note")));

    auto *ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    // Wrapped paragraphs need a width to wrap at.
    for (QLabel *label : findChildren<QLabel *>()) {
        // findChildren also reaches the labels inside the frames, as the layouts have made them
        // descendants of the dialog.
        label->setFixedWidth(fontMetrics().averageCharWidth() * 60);
    }
    MakeFixedDialogWindow(*this);
    PlaceDialog(*this, DialogPlace::TopRightCorner);
}

} // namespace lumora
