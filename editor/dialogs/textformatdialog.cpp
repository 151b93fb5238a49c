#include "editor/dialogs/textformatdialog.h"

#include "authoring/textboxbreaks.h"
#include "authoring/textinput.h"
#include "editor/dialogs/dialogtexts.h"
#include "editor/dialogs/windowplacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace lumora {

namespace {

// The position is the option number of StyleOption: 0 neither, 1 bold, 2 italic, 3 both. Captions,
// radio button ids and the StyleIs functions rely on that order.
const char *const StyleCaptions[] = {"Normal", "Bold", "Italic", "Both"};
const char *const ColourNames[] = {"Red", "Green", "Blue"};

void FillSwatch(QFrame &swatch, const QColor &colour)
{
    QPalette palette = swatch.palette();
    palette.setColor(QPalette::Window, colour);
    swatch.setPalette(palette);
}

QFrame *Swatch(const QColor &colour, const QString &objectName, const QString &accessibleName)
{
    auto *swatch = new QFrame;
    swatch->setObjectName(objectName);
    swatch->setAccessibleName(accessibleName);
    swatch->setFrameShape(QFrame::Box);
    swatch->setFixedSize(16, 16);
    // Without this the widget would not paint the palette's Window colour that FillSwatch sets.
    swatch->setAutoFillBackground(true);
    FillSwatch(*swatch, colour);
    return swatch;
}

} // namespace

TextFormatDialog::TextFormatDialog(const TextFormatFields &format, const QString &shownText,
                                   MessageService &messages, TextInput &input, QWidget *parent)
    : QDialog(parent), m_original(format), m_messages(messages), m_input(input)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Format Text Area"));

    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setAccessibleName(QStringLiteral("Default Text"));
    m_text->setTabChangesFocus(true);
    m_text->setFixedHeight(m_text->fontMetrics().lineSpacing() * 5 + 12);
    auto *textLabel = new QLabel(QStringLiteral("Default Text"));
    textLabel->setBuddy(m_text);

    auto *sampleFrame = new QGroupBox(QStringLiteral("Sample"));
    // The sample has to exist before showFormat runs, since the size, style, underline and colour
    // handlers all modify it.
    m_sample = new QLabel;
    m_sample->setObjectName(QStringLiteral("Label2"));
    m_sample->setTextFormat(Qt::PlainText);
    m_sample->setWordWrap(true);
    m_sample->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_sample->setFixedSize(300, 70);
    QFont sampleFont(QStringLiteral("Arial"));
    // The same constant m_sampleSize starts with, so font and member agree until a size is picked.
    sampleFont.setPointSizeF(SampleStartSize);
    m_sample->setFont(sampleFont);
    m_sample->setText(BoxText(shownText));
    (new QVBoxLayout(sampleFrame))->addWidget(m_sample);

    auto *ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"));
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *settings = new QHBoxLayout;
    settings->addWidget(buildSizeFrame());
    settings->addWidget(buildStyleFrame());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addWidget(m_text);
    layout->addLayout(settings);
    layout->addWidget(buildColourFrame());
    layout->addWidget(sampleFrame);
    layout->addLayout(buttons);

    MakeFixedDialogWindow(*this);
    PlaceDialog(*this, DialogPlace::RightEdgeCentred);
    showFormat(format);
}

QWidget *TextFormatDialog::buildSizeFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Size"));
    m_size = new QComboBox;
    m_size->setObjectName(QStringLiteral("Combo1"));
    m_size->setAccessibleName(QStringLiteral("Size"));
    for (int size = SmallestListedSize; size <= LargestListedSize; ++size) {
        m_size->addItem(QString::number(size));
    }
    // Adding the first item to an empty combo box selects it. Clearing that lets a menu with the
    // smallest listed size, index 0, count as a change in showFormat and reach sizeChosen; done
    // before the connection, it triggers no handler.
    m_size->setCurrentIndex(-1);
    connect(m_size, &QComboBox::currentIndexChanged, this, &TextFormatDialog::sizeChosen);
    (new QVBoxLayout(frame))->addWidget(m_size);
    return frame;
}

QWidget *TextFormatDialog::buildStyleFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Style"));
    auto *layout = new QGridLayout(frame);
    auto *group = new QButtonGroup(frame);
    for (int option = 0; option < 4; ++option) {
        m_styles[option] = new QRadioButton(QString::fromLatin1(StyleCaptions[option]));
        m_styles[option]->setObjectName(QStringLiteral("oStyle_%1").arg(option));
        group->addButton(m_styles[option], option);
        // Fills a two by two grid: option 2 (Italic) goes to row 1, column 0, and option 3 (Both)
        // to row 1, column 1.
        layout->addWidget(m_styles[option], option / 2, option % 2);
    }
    m_styles[0]->setChecked(true);
    // idClicked comes only from a click, not from setChecked, so showFormat has to call
    // styleChosen itself. The tick box below uses toggled, which setChecked does trigger.
    connect(group, &QButtonGroup::idClicked, this, &TextFormatDialog::styleChosen);
    m_underline = new QCheckBox(QStringLiteral("Underline"));
    m_underline->setObjectName(QStringLiteral("Check1"));
    connect(m_underline, &QCheckBox::toggled, this, [this](bool ticked) {
        // Works on a copy of the current font, so size and style survive a change of underline.
        QFont font = m_sample->font();
        font.setUnderline(ticked);
        m_sample->setFont(font);
    });
    layout->addWidget(m_underline, 2, 0, 1, 2);
    return frame;
}

QWidget *TextFormatDialog::buildColourFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Text Color"));
    auto *layout = new QGridLayout(frame);
    const QColor pure[] = {Qt::red, Qt::green, Qt::blue};
    for (int colour = 0; colour < 3; ++colour) {
        const QString name = QString::fromLatin1(ColourNames[colour]);
        layout->addWidget(Swatch(pure[colour], QStringLiteral("Swatch_%1").arg(colour), name), colour, 0);
        m_sliders[colour] = new QScrollBar(Qt::Horizontal);
        m_sliders[colour]->setObjectName(QStringLiteral("SlideClr_%1").arg(colour));
        m_sliders[colour]->setAccessibleName(name);
        m_sliders[colour]->setRange(0, 255);
        m_sliders[colour]->setPageStep(16);
        m_sliders[colour]->setMinimumWidth(200);
        connect(m_sliders[colour], &QScrollBar::valueChanged, this, &TextFormatDialog::colourChanged);
        layout->addWidget(m_sliders[colour], colour, 1);
        auto *input = new QPushButton(QStringLiteral("..."));
        input->setObjectName(QStringLiteral("Command3_%1").arg(colour));
        input->setAccessibleName(QStringLiteral("Set %1 Value").arg(name));
        input->setAutoDefault(false);
        input->setFixedWidth(input->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
        // The colour number is captured by value because the loop variable is gone by the time of
        // the click.
        connect(input, &QPushButton::clicked, this, [this, colour] { askColour(colour); });
        layout->addWidget(input, colour, 2);
    }
    // Black matches the scroll bars' starting position of 0, 0, 0.
    m_currentColour = Swatch(Qt::black, QStringLiteral("Shape2"), QStringLiteral("Current Color"));
    m_currentColour->setFixedSize(48, 48);
    layout->addWidget(new QLabel(QStringLiteral("Current Color")), 0, 3, Qt::AlignHCenter);
    layout->addWidget(m_currentColour, 1, 3, 2, 1, Qt::AlignHCenter);
    return frame;
}

// The opening steps: each value that differs from the dialog's built state goes through its
// control's own change handler, so the sample opens in the menu's format.
void TextFormatDialog::showFormat(const TextFormatFields &format)
{
    if (const std::optional<int> index = SizeListIndex(format.look.points)) {
        m_size->setCurrentIndex(*index);
    }
    m_sliders[0]->setValue(qBound(0, format.look.red, 255));
    m_sliders[1]->setValue(qBound(0, format.look.green, 255));
    m_sliders[2]->setValue(qBound(0, format.look.blue, 255));
    colourChanged();
    const int option = StyleOption(format.look.bold, format.look.italic);
    if (option != 0) {
        m_styles[option]->setChecked(true);
        styleChosen(option);
    }
    if (format.look.underline) {
        m_underline->setChecked(true);
    }
    m_text->setPlainText(BoxText(format.defaultText));
}

void TextFormatDialog::sizeChosen(int index)
{
    // The combo box reports -1 when no entry is selected; the sample then keeps its size.
    if (index < 0) {
        return;
    }
    m_sampleSize = SizeOfListIndex(index);
    QFont font = m_sample->font();
    font.setPointSizeF(m_sampleSize);
    m_sample->setFont(font);
}

void TextFormatDialog::styleChosen(int option)
{
    QFont font = m_sample->font();
    font.setBold(StyleIsBold(option));
    font.setItalic(StyleIsItalic(option));
    m_sample->setFont(font);
}

// Reads all three scroll bars whichever one moved, so while showFormat sets them one by one the
// sample passes through intermediate mixtures before the final colour.
void TextFormatDialog::colourChanged()
{
    const QColor colour(m_sliders[0]->value(), m_sliders[1]->value(), m_sliders[2]->value());
    FillSwatch(*m_currentColour, colour);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_sample->setPalette(palette);
}

void TextFormatDialog::askColour(int colour)
{
    // The menu's value as it was when the dialog opened, not the scroll bar's.
    const int held[] = {m_original.look.red, m_original.look.green, m_original.look.blue};
    const QString answer =
        m_input.ask(ColourInputTitle(), ColourInputPrompt(colour), QString::number(held[colour]));
    const ColourAnswer read = ReadColourAnswer(answer);
    switch (read.kind) {
    case ColourAnswer::Kind::Unchanged:
        return;
    case ColourAnswer::Kind::Invalid:
        m_messages.show(ColourEntryInvalidMessage());
        return;
    case ColourAnswer::Kind::Value:
        m_sliders[colour]->setValue(read.value);
        return;
    }
}

TextFormatFields TextFormatDialog::result() const
{
    const QFont font = m_sample->font();
    TextFormatFields chosen;
    chosen.defaultText = MenuText(m_text->toPlainText());
    chosen.look.points = m_sampleSize;
    chosen.look.bold = font.bold();
    chosen.look.italic = font.italic();
    chosen.look.underline = font.underline();
    chosen.look.red = m_sliders[0]->value();
    chosen.look.green = m_sliders[1]->value();
    chosen.look.blue = m_sliders[2]->value();
    return chosen;
}

} // namespace lumora
