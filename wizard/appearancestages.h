#pragma once

#include "wizard/lazystages.h"
#include "wizard/model/samplebuttons.h"
#include "wizard/stagepage.h"
#include "wizard/twipsplacement.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace lumora {
class MessageService;
class TextInput;
} // namespace lumora

namespace lumora::wizard {

// The stages that set how the menu looks: the buttons' orientation and gap, their size, the
// default text and the text's format, each with its live sample.
class AppearanceStages : public QObject, public StagePage {
    Q_OBJECT
  public:
    // The group's stages, numbered from the wizard's tenth.
    enum Stage { Settings, Size, DefaultText, TextFormat };

    // `captions` gives the captions of buttons 1 to MaxButt for "&Search".
    AppearanceStages(const std::array<QGroupBox *, 4> &panels, const TwipsPlacement &place,
                     MessageService &messages, TextInput &input, std::function<QStringList()> captions,
                     SampleButtonMessages sampleMessages = SampleButtonMessages());

    // The panel of a stage, its controls built with their start values: the vertical option, the
    // gap 0, the size 57 x 21 pixels, the font size 10, a normal black text.
    QGroupBox *panel(Stage stage) const { return m_stages.need(stage); }

    // Next refuses a default text the menu file cannot store.
    QString validate(const StageMachine &answers) const override;

    // The answers, as Finish reads them.
    bool vertical() const;
    int gap() const;
    void setGap(int gap); // Finish lowers it
    int buttonWidth() const;
    int buttonHeight() const;
    QString defaultText() const;
    int fontSize() const;
    bool bold() const;
    bool italic() const;
    bool underline() const;
    std::array<int, 3> colour() const;

    QScrollBar *gapBar() const;
    QScrollBar *colourSlider(int i) const;
    // 0 to 2 on the settings stage, 3 on the size stage.
    QPushButton *sampleButton(int i) const;
    QLabel *sampleText() const;

    // "&Search": the longest caption into the sample button.
    void searchLongestCaption();
    // A "..." button: the colour value asked for and checked.
    void askColourValue(int channel);

  private:
    void build(int stage, QGroupBox *panel);
    void buildSettings(QGroupBox *panel);
    void buildSize(QGroupBox *panel);
    void buildDefaultText(QGroupBox *panel);
    void buildTextFormat(QGroupBox *panel);
    QPushButton *addSampleButton(QWidget *panel, const QString &caption, int index);
    void arrangeGapSample();
    void showFormat();
    void showColour();

    TwipsPlacement m_place;
    MessageService &m_messages;
    TextInput &m_input;
    std::function<QStringList()> m_captions;
    SampleButtonMessages m_sampleMessages;
    LazyStages m_stages;

    std::array<QRadioButton *, 2> m_orientation{};
    QScrollBar *m_gap = nullptr;
    std::array<QPushButton *, 4> m_samples{};
    QScrollBar *m_width = nullptr;
    QScrollBar *m_height = nullptr;
    QLabel *m_longest = nullptr;
    QPlainTextEdit *m_defaultText = nullptr;
    QComboBox *m_sizes = nullptr;
    std::array<QRadioButton *, 4> m_styles{};
    QCheckBox *m_underline = nullptr;
    std::array<QScrollBar *, 3> m_sliders{};
    QWidget *m_swatch = nullptr;
    QLabel *m_sampleText = nullptr;
};

} // namespace lumora::wizard
