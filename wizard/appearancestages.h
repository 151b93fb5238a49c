#pragma once

#include "wizard/model/samplebuttons.h"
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
class AppearanceStages : public QObject {
    Q_OBJECT
  public:
    // `captions` gives the captions of buttons 1 to MaxButt for "&Search".
    AppearanceStages(const std::array<QGroupBox *, 4> &panels, const TwipsPlacement &place,
                     MessageService &messages, TextInput &input, std::function<QStringList()> captions,
                     SampleButtonMessages sampleMessages = SampleButtonMessages());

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

    QScrollBar *gapBar() const { return m_gap; }
    QScrollBar *colourSlider(int i) const { return m_sliders.at(std::size_t(i)); }
    QPushButton *sampleButton(int i) const { return m_samples.at(std::size_t(i)); }
    QLabel *sampleText() const { return m_sampleText; }

    // "&Search": the longest caption into the sample button.
    void searchLongestCaption();
    // A "..." button: the colour value asked for and checked.
    void askColourValue(int channel);

  private:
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
