#pragma once

#include "editor/dialogs/textformatrules.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;

namespace lumora {

class MessageService;
class TextInput;

// "Format Text Area": the default text and the font and colour of the text area. A sample shows
// `shownText` (what the text area shows right now) in the chosen format.
class TextFormatDialog : public QDialog {
    Q_OBJECT

  public:
    TextFormatDialog(const TextFormatFields &format, const QString &shownText, MessageService &messages,
                     TextInput &input, QWidget *parent = nullptr);

    // What OK hands to the text area and the menu: the sample's font, the scroll bars' colour and
    // the typed default text.
    TextFormatFields result() const;

  private:
    QWidget *buildSizeFrame();
    QWidget *buildStyleFrame();
    QWidget *buildColourFrame();
    void showFormat(const TextFormatFields &format);
    void sizeChosen(int index);
    void styleChosen(int option);
    void colourChanged();
    void askColour(int colour);

    TextFormatFields m_original;
    double m_sampleSize = SampleStartSize;
    MessageService &m_messages;
    TextInput &m_input;
    QPlainTextEdit *m_text = nullptr;
    QComboBox *m_size = nullptr;
    QRadioButton *m_styles[4] = {};
    QCheckBox *m_underline = nullptr;
    QScrollBar *m_sliders[3] = {};
    QFrame *m_currentColour = nullptr;
    QLabel *m_sample = nullptr;
};

} // namespace lumora
