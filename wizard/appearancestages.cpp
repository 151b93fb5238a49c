/*
 * Builds four panels of controls that ask how the menu looks, with live samples of layout, size
 * and format. Controls are made through build() when panel() asks for their stage, so a public
 * method that uses a widget calls panel() first. From then on the widgets hold the answers: their
 * signals lead to arrangeGapSample(), showFormat() or showColour(), which redraw the samples, and
 * the getters read the widgets back. The font answers come from the sample label itself, so
 * showFormat() has to run after every format change.
 */
#include "wizard/appearancestages.h"

#include "authoring/colourentry.h"
#include "authoring/dragvaluetip.h"
#include "authoring/textinput.h"
#include "platform/messages.h"
#include "wizard/model/answerranges.h"
#include "wizard/model/finishcheck.h"
#include "wizard/model/wizardtitle.h"
#include "wizard/stagetexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace lumora::wizard {

namespace {

// Colours as the stages' drawings give them.
const QColor SampleGrey(0x69, 0x6E, 0x68);
const QColor SampleGreen(0x5F, 0xC7, 0xAF);
const QColor LabelYellow(0xFF, 0xFF, 0x00);
const QColor LabelDark(0x42, 0x5B, 0x5A);

const char *const LongestCaptionIs = "Longest caption is...";
const char *const ColourNames[3] = {"Red", "Green", "Blue"};

// Without autoFillBackground a plain child widget would not paint the palette's Window colour.
// showColour() later recolours a swatch through the same palette role.
QWidget *Swatch(QWidget *parent, const TwipsPlacement &place, const QString &name, const QColor &colour,
                QRect twips)
{
    auto *shape = new QWidget(parent);
    shape->setObjectName(name);
    shape->setAutoFillBackground(true);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, colour);
    shape->setPalette(palette);
    place.place(shape, twips.x(), twips.y(), twips.width(), twips.height());
    return shape;
}

// The range comes before the value because a slider clamps its value to the range it has at that
// moment. Callers connect valueChanged afterwards, so the start value runs no handler of theirs.
QScrollBar *ScrollBar(QWidget *parent, const TwipsPlacement &place, const QString &name,
                      const QString &caption, Qt::Orientation orientation, QRect twips, AnswerRange range)
{
    auto *bar = new QScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setAccessibleName(caption);
    bar->setRange(range.low, range.high);
    bar->setValue(range.start);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    place.place(bar, twips.x(), twips.y(), twips.width(), twips.height());
    return bar;
}

QGroupBox *Frame(QWidget *parent, const TwipsPlacement &place, const QString &name, const QString &caption,
                 QRect twips)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    place.place(frame, twips.x(), twips.y(), twips.width(), twips.height());
    return frame;
}

Message Say(const QString &text)
{
    return Message{WizardTitle(), text, MessageIcon::None, MessageButtons::Ok};
}

} // namespace

// The first panel becomes the QObject parent and so deletes this object. The message and input
// services are kept by reference and must outlive it. The stage builder must not be called from
// m_stages' own constructor: the widget pointers are declared after m_stages, so their null
// initialisers would run later and wipe what build() had stored.
AppearanceStages::AppearanceStages(const std::array<QGroupBox *, 4> &panels, const TwipsPlacement &place,
                                   MessageService &messages, TextInput &input,
                                   std::function<QStringList()> captions, SampleButtonMessages sampleMessages)
    : QObject(panels[0]), m_place(place), m_messages(messages), m_input(input),
      m_captions(std::move(captions)), m_sampleMessages(std::move(sampleMessages)),
      m_stages({panels.begin(), panels.end()}, [this](int stage, QGroupBox *panel) { build(stage, panel); })
{
}

void AppearanceStages::build(int stage, QGroupBox *panel)
{
    switch (stage) {
    case Settings:
        buildSettings(panel);
        break;
    case Size:
        buildSize(panel);
        break;
    case DefaultText:
        buildDefaultText(panel);
        break;
    case TextFormat:
        buildTextFormat(panel);
        break;
    }
}

// Index 0 to 2 are the gap samples and 3 is the size sample; the index is not checked here. All
// four buttons call the same m_sampleMessages, so whatever it keeps between clicks is shared by
// them. The caller places the button.
QPushButton *AppearanceStages::addSampleButton(QWidget *panel, const QString &caption, int index)
{
    auto *button = new QPushButton(caption, panel);
    button->setObjectName(QStringLiteral("Command8_%1").arg(index));
    connect(button, &QPushButton::clicked, this, [this] { m_messages.show(Say(m_sampleMessages.click())); });
    m_samples[std::size_t(index)] = button;
    return button;
}

// The bar and the three sample buttons must exist before the vertical option is checked at the
// end, because that check runs arrangeGapSample(), which uses them. That call reaches
// panel(Settings) through vertical() and gap() while this build is still running, so m_stages must
// then hand back the panel and not build it again.
void AppearanceStages::buildSettings(QGroupBox *panel)
{
    StageText(panel, m_place, QStringLiteral("Label9_0"),
              QStringLiteral("What orientation would you like your buttons aligned?"),
              QRect(120, 240, 3855, 435));
    const char *const names[2] = {"Vertical", "Horizontal"};
    const int lefts[2] = {240, 1560};
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(QLatin1String(names[i]), panel);
        option->setObjectName(QStringLiteral("Option4_%1").arg(i));
        option->setAccessibleName(QLatin1String(names[i]));
        m_place.place(option, lefts[i], 720, 1215, 255);
        // The choice from any side (a click, the keys, a screen reader) arranges the sample once.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // Choosing one option unchecks the other under the same parent, and both send toggled;
            // the one turned off is ignored.
            if (on) {
                arrangeGapSample();
            }
        });
        m_orientation[std::size_t(i)] = option;
    }
    EtchedLine(panel, m_place, QStringLiteral("Line9"), 120, 1140, 3855);
    StageText(panel, m_place, QStringLiteral("Label9_1"),
              QStringLiteral("What distance would you like between the buttons?"),
              QRect(120, 1260, 3855, 255));
    StageText(panel, m_place, QStringLiteral("Label9_2"), QStringLiteral("Button Gap"),
              QRect(120, 1680, 3855, 255));
    m_gap = ScrollBar(panel, m_place, QStringLiteral("HScroll1"), QStringLiteral("Button Gap"),
                      Qt::Horizontal, QRect(120, 1920, 3855, 255), GapRange);
    connect(m_gap, &QScrollBar::valueChanged, this, &AppearanceStages::arrangeGapSample);
    ShowValueWhileDragged(m_gap, PixelsText);

    // Later siblings are stacked on top, so the grey ground has to be made before the buttons and
    // the label that lie on it.
    Swatch(panel, m_place, QStringLiteral("Shape3_0"), SampleGrey, QRect(120, 2280, 3855, 2055));
    for (int i = 0; i < 3; ++i)
        addSampleButton(panel, QStringLiteral("Button %1").arg(i + 1), i);
    auto *sample = new QLabel(QStringLiteral("Sample"), panel);
    sample->setObjectName(QStringLiteral("Label9_3"));
    QPalette palette = sample->palette();
    palette.setColor(QPalette::WindowText, SampleGreen);
    sample->setPalette(palette);
    sample->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    m_place.place(sample, 2880, 4020, 1035, 255);

    // Start-up selects the vertical option, which arranges the sample.
    m_orientation[0]->setChecked(true);
}

// Lays out the samples for the present orientation and gap, with rectangles in twips as place()
// takes them. A button hidden by one arrangement comes back when a later one shows it.
void AppearanceStages::arrangeGapSample()
{
    const GapSample sample = ArrangeGapSample(vertical(), gap(), m_place.twipp());
    for (std::size_t i = 0; i < sample.buttons.size(); ++i) {
        const Rect &r = sample.buttons[i];
        m_place.place(m_samples[i], r.left, r.top, r.width, r.height);
        m_samples[i]->setVisible(sample.shown[i]);
    }
}

void AppearanceStages::buildSize(QGroupBox *panel)
{
    StageText(
        panel, m_place, QStringLiteral("Label10_0"),
        QStringLiteral("Please adjust the scroll bars to reflect the size you want you buttons to appear."),
        QRect(120, 360, 3855, 495));
    m_width = ScrollBar(panel, m_place, QStringLiteral("HScroll2"), QStringLiteral("Button Width"),
                        Qt::Horizontal, QRect(120, 1140, 3615, 255), WidthRange);
    m_height = ScrollBar(panel, m_place, QStringLiteral("VScroll1"), QStringLiteral("Button Height"),
                         Qt::Vertical, QRect(3720, 1440, 255, 2115), HeightRange);
    ShowValueWhileDragged(m_width, PixelsText);
    ShowValueWhileDragged(m_height, PixelsText);
    Swatch(panel, m_place, QStringLiteral("Shape3_1"), SampleGrey, QRect(120, 1500, 3495, 2055));
    QPushButton *sample = addSampleButton(panel, QStringLiteral("Sample"), 3);
    // The start size is written out in twips and has to match the bars' start values, since
    // setting those ran no handler. At 15 twips a pixel, 855 by 315 is 57 by 21 pixels.
    m_place.place(sample, 240, 1620, 855, 315);
    // The sample keeps its start size until a bar is moved.
    connect(m_width, &QScrollBar::valueChanged, this, [this, sample](int value) {
        // The bar counts pixels and pixels() takes twips, so the value is multiplied first: at 15
        // twips a pixel, 100 becomes 1500 twips. The height stays as the other bar set it.
        sample->resize(m_place.pixels(value * m_place.twipp()), sample->height());
    });
    connect(m_height, &QScrollBar::valueChanged, this, [this, sample](int value) {
        sample->resize(sample->width(), m_place.pixels(value * m_place.twipp()));
    });

    m_longest = new QLabel(QLatin1String(LongestCaptionIs), panel);
    m_longest->setObjectName(QStringLiteral("Label3_4"));
    m_longest->setAlignment(Qt::AlignCenter);
    m_longest->setFrameShape(QFrame::Box);
    m_longest->setAutoFillBackground(true);
    QPalette palette = m_longest->palette();
    palette.setColor(QPalette::WindowText, LabelYellow);
    palette.setColor(QPalette::Window, LabelDark);
    m_longest->setPalette(palette);
    m_place.place(m_longest, 120, 3600, 3855, 285);

    auto *search = new QPushButton(QStringLiteral("&Search"), panel);
    search->setObjectName(QStringLiteral("Command9"));
    search->setAccessibleName(QStringLiteral("Search"));
    m_place.place(search, 120, 3960, 3855, 375);
    connect(search, &QPushButton::clicked, this, &AppearanceStages::searchLongestCaption);
}

// The result goes into sample 3, whose size stays as the bars set it, so the user can see whether
// the caption fits.
void AppearanceStages::searchLongestCaption()
{
    panel(Size);
    m_longest->setText(QStringLiteral("Searching..."));
    // setText() only schedules a paint, which would wait for the event loop; repaint() draws the
    // word now, before the captions are gathered.
    m_longest->repaint();
    // An empty std::function would throw when called, so a missing caption source counts as an
    // empty list.
    m_samples[3]->setText(LongestCaption(m_captions ? m_captions() : QStringList()));
    m_messages.show(Say(QStringLiteral("The largest caption has now been placed into the sample button.")));
    m_longest->setText(QLatin1String(LongestCaptionIs));
}

void AppearanceStages::buildDefaultText(QGroupBox *panel)
{
    StageText(
        panel, m_place, QStringLiteral("Label11_0"),
        QStringLiteral("You can optionally display general information to the User when button descriptions "
                       "are not being shown. This could include greetings, thank-you's, and general "
                       "information on your CD. If you do not want the text to appear, then simply leave the "
                       "Entry Area Blank."),
        QRect(120, 360, 3855, 1095));
    StageText(panel, m_place, QStringLiteral("Label11_1"), QStringLiteral("Default Text"),
              QRect(120, 1560, 3855, 255));
    m_defaultText = new QPlainTextEdit(panel);
    m_defaultText->setObjectName(QStringLiteral("Text7"));
    m_defaultText->setAccessibleName(QStringLiteral("Default Text"));
    m_defaultText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the box.
    m_defaultText->setTabChangesFocus(true);
    m_place.place(m_defaultText, 120, 1800, 3855, 2415);
}

// showFormat() reads the size list, the styles, the underline box and the sample label, so its
// signals are connected after all of these exist. showColour() is called by hand at the end
// because the sliders got their start values before their signals were connected.
void AppearanceStages::buildTextFormat(QGroupBox *panel)
{
    StageText(
        panel, m_place, QStringLiteral("Label12_0"),
        QStringLiteral("You can fomat the accessory text that will show your default text, as well as you "
                       "button descriptions below."),
        QRect(120, 240, 3855, 600));

    QGroupBox *sizeFrame = Frame(panel, m_place, QStringLiteral("Frame12_0"), QStringLiteral("Size"),
                                 QRect(120, 840, 1335, 735));
    m_sizes = new QComboBox(sizeFrame);
    m_sizes->setObjectName(QStringLiteral("Combo1"));
    m_sizes->setAccessibleName(QStringLiteral("Size"));
    // Both ends are included, so a size stands at index size - FontSizeRange.low: with a low of 4,
    // size 10 is item 6.
    for (int size = FontSizeRange.low; size <= FontSizeRange.high; ++size)
        m_sizes->addItem(QString::number(size));
    m_place.place(m_sizes, 120, 360, 1095, 315);

    QGroupBox *styleFrame = Frame(panel, m_place, QStringLiteral("Frame12_1"), QStringLiteral("Style"),
                                  QRect(120, 1620, 1335, 1155));
    const char *const styles[4] = {"Normal", "Bold", "Italic", "Both"};
    // Their own frame as parent makes the styles exclusive among themselves. The index carries
    // meaning: showFormat() takes 1 as bold, 2 as italic and 3 as both.
    for (int i = 0; i < 4; ++i) {
        auto *option = new QRadioButton(QLatin1String(styles[i]), styleFrame);
        option->setObjectName(QStringLiteral("oStyle_%1").arg(i));
        option->setAccessibleName(QLatin1String(styles[i]));
        m_place.place(option, 120, 240 + i * 210, 1095, 255);
        m_styles[std::size_t(i)] = option;
    }
    // Checked before toggled is connected: a call of showFormat() here would meet a null
    // m_sampleText.
    m_styles[0]->setChecked(true);

    m_underline = new QCheckBox(QStringLiteral("Underline Text"), panel);
    m_underline->setObjectName(QStringLiteral("Check2"));
    m_underline->setAccessibleName(QStringLiteral("Underline Text"));
    m_place.place(m_underline, 120, 2820, 2415, 255);

    QGroupBox *colourFrame = Frame(panel, m_place, QStringLiteral("Frame12_2"), QStringLiteral("Text Color"),
                                   QRect(1560, 840, 2415, 1815));
    const QColor squares[3] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        const int top = 360 + i * 240;
        Swatch(colourFrame, m_place, QStringLiteral("Shape2_%1").arg(i), squares[i],
               QRect(120, top, 195, 195));
        QScrollBar *slider = ScrollBar(colourFrame, m_place, QStringLiteral("SlideClr_%1").arg(i),
                                       QStringLiteral("%1 Value").arg(QLatin1String(ColourNames[i])),
                                       Qt::Horizontal, QRect(360, top, 1695, 255), ColourRange);
        // These replace the steps of 1 set by ScrollBar(), so an arrow moves a colour by 5 and a
        // page step by 10.
        slider->setSingleStep(5);
        slider->setPageStep(10);
        connect(slider, &QScrollBar::valueChanged, this, &AppearanceStages::showColour);
        m_sliders[std::size_t(i)] = slider;
        auto *ask = new QPushButton(QStringLiteral("..."), colourFrame);
        ask->setObjectName(QStringLiteral("Command10_%1").arg(i));
        ask->setAccessibleName(QStringLiteral("Set %1 Value").arg(QLatin1String(ColourNames[i])));
        m_place.place(ask, 2070, top, 255, 255);
        connect(ask, &QPushButton::clicked, this, [this, i] { askColourValue(i); });
    }
    StageText(colourFrame, m_place, QStringLiteral("Label12_1"), QStringLiteral("Current Color"),
              QRect(120, 1335, 1035, 255));
    m_swatch =
        Swatch(colourFrame, m_place, QStringLiteral("Shape2_8"), Qt::black, QRect(1200, 1320, 1095, 255));

    QGroupBox *sampleFrame = Frame(panel, m_place, QStringLiteral("Frame12_3"), QStringLiteral("Sample"),
                                   QRect(120, 3180, 3855, 1095));
    m_sampleText = new QLabel(QStringLiteral("Sample Text"), sampleFrame);
    m_sampleText->setObjectName(QStringLiteral("Label4"));
    m_place.place(m_sampleText, 120, 240, 3615, 735);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    m_sampleText->setFont(font);

    // The style and the underline follow their boxes' state, however it changes (a click, the
    // keys, a screen reader's toggle), once per change.
    for (QRadioButton *style : m_styles) {
        connect(style, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                showFormat();
            }
        });
    }
    connect(m_underline, &QCheckBox::toggled, this, &AppearanceStages::showFormat);
    // Start-up picks item 6, size 10.
    connect(m_sizes, &QComboBox::currentIndexChanged, this, &AppearanceStages::showFormat);
    // The first addItem() made item 0 current, so this is a change and runs showFormat(), which
    // replaces the label's 8.25 points. Were start equal to low, no signal would come.
    m_sizes->setCurrentIndex(FontSizeRange.start - FontSizeRange.low);
    showColour();
}

// Works on a copy of the label's present font, so the family set at build time stays.
void AppearanceStages::showFormat()
{
    QFont font = m_sampleText->font();
    // With no current item the text is empty and toInt() gives 0, which is no valid point size;
    // the old size is kept.
    if (m_sizes->currentIndex() >= 0)
        font.setPointSize(m_sizes->currentText().toInt());
    font.setBold(m_styles[1]->isChecked() || m_styles[3]->isChecked());
    font.setItalic(m_styles[2]->isChecked() || m_styles[3]->isChecked());
    font.setUnderline(m_underline->isChecked());
    m_sampleText->setFont(font);
}

void AppearanceStages::showColour()
{
    const QColor colour(m_sliders[0]->value(), m_sliders[1]->value(), m_sliders[2]->value());
    QPalette swatch = m_swatch->palette();
    swatch.setColor(QPalette::Window, colour);
    m_swatch->setPalette(swatch);
    QPalette text = m_sampleText->palette();
    text.setColor(QPalette::WindowText, colour);
    m_sampleText->setPalette(text);
}

// A valid number goes to the slider, whose valueChanged then runs showColour(); the number it
// already has sends no signal. An invalid one brings a message and leaves the slider alone, and
// any other kind of answer ends without a message.
void AppearanceStages::askColourValue(int channel)
{
    panel(TextFormat);
    // at() throws for a channel outside 0 to 2, before ColourNames is indexed with it unchecked.
    QScrollBar *slider = m_sliders.at(std::size_t(channel));
    const QString answer =
        m_input.ask(QStringLiteral("Set Color Value"),
                    QStringLiteral("Please enter the %1 color value (a integer value between 0 and 255).")
                        .arg(QLatin1String(ColourNames[channel])),
                    QString::number(slider->value()));
    const ColourAnswer read = ReadColourAnswer(answer);
    if (read.kind == ColourAnswer::Kind::Value) {
        slider->setValue(read.value);
    } else if (read.kind == ColourAnswer::Kind::Invalid) {
        m_messages.show(Say(QStringLiteral("Entered number must be between 0 and 255.")));
    }
}

// Although const, this can build the panel, since the builder holds a non-const pointer to this
// object. The two options exclude each other, so the first one's state is the whole answer.
bool AppearanceStages::vertical() const
{
    panel(Settings);
    return m_orientation[0]->isChecked();
}
int AppearanceStages::gap() const
{
    panel(Settings);
    return m_gap->value();
}
// Moves the bar itself, so the sample is rearranged when the value changes. The bar clamps to
// GapRange: a gap beyond an end lands on that end.
void AppearanceStages::setGap(int gap)
{
    panel(Settings);
    m_gap->setValue(gap);
}
int AppearanceStages::buttonWidth() const
{
    panel(Size);
    return m_width->value();
}
int AppearanceStages::buttonHeight() const
{
    panel(Size);
    return m_height->value();
}

// SettingsStage + DefaultText turns the group's own index 2 into the wizard's stage number. The
// text is read on that stage alone, so checking another one does not build the DefaultText panel.
QString AppearanceStages::validate(const StageMachine &answers) const
{
    const int stage = answers.stageAt();
    const QString typed = stage == SettingsStage + DefaultText ? defaultText() : QString();
    return RefuseTypedText(stage, answers.buttNo(), typed);
}

QString AppearanceStages::defaultText() const
{
    panel(DefaultText);
    return m_defaultText->toPlainText();
}
// Taken from the sample label, which showFormat() keeps in step with the size list, the style
// buttons and the underline box; bold(), italic() and underline() do the same.
int AppearanceStages::fontSize() const
{
    return sampleText()->font().pointSize();
}
bool AppearanceStages::bold() const
{
    return sampleText()->font().bold();
}
bool AppearanceStages::italic() const
{
    return sampleText()->font().italic();
}
bool AppearanceStages::underline() const
{
    return sampleText()->font().underline();
}
std::array<int, 3> AppearanceStages::colour() const
{
    panel(TextFormat);
    return {m_sliders[0]->value(), m_sliders[1]->value(), m_sliders[2]->value()};
}

QScrollBar *AppearanceStages::gapBar() const
{
    panel(Settings);
    return m_gap;
}
QScrollBar *AppearanceStages::colourSlider(int i) const
{
    panel(TextFormat);
    return m_sliders.at(std::size_t(i));
}
// Samples 0 to 2 are built with Settings and 3 with Size, so the index picks the panel. An index
// outside 0 to 3 makes at() throw.
QPushButton *AppearanceStages::sampleButton(int i) const
{
    panel(i < 3 ? Settings : Size);
    return m_samples.at(std::size_t(i));
}
QLabel *AppearanceStages::sampleText() const
{
    panel(TextFormat);
    return m_sampleText;
}

} // namespace lumora::wizard
