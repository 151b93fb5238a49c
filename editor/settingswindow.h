#pragma once

#include "editor/sharppicturenote.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace lumora {

class NudgePad;
class PathCharacterGuard;
class WhereMonitor;

// The window's own title; the editor adds the menu file and its folder after it.
extern const char *const SettingsWindowTitle; // "Menu Editor - Lumora"

// The settings window's four scroll bars, in the order of the window.
enum class SettingsBar { Count, Gap, Width, Height };

// The settings window: every control with its range, step, start value and label, and the
// information panel over them. It holds no menu of its own: the editor connects its controls
// to the document and the preview. 3135 x 8355 twips, fixed, minimise but no maximise.
class SettingsWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int WidthTwips = 3135;
    static constexpr int HeightTwips = 8355;

    explicit SettingsWindow(int twipp, QWidget *parent = nullptr);

    QScrollBar *bar(SettingsBar which) const { return m_bars.at(int(which)); }
    QLabel *barLabel(SettingsBar which) const { return m_barLabels.at(int(which)); }
    QLineEdit *bitmapBox() const { return m_bitmap; }     // Text1
    QLineEdit *captionBox() const { return m_caption; }   // Text6
    QLineEdit *fileNameBox() const { return m_fileName; } // Text5
    PathCharacterGuard *bitmapGuard() const { return m_bitmapGuard; }
    PathCharacterGuard *fileNameGuard() const { return m_fileNameGuard; }
    QComboBox *animationList() const { return m_animations; }                      // Combo1
    QRadioButton *orientation(int index) const { return m_orientation.at(index); } // Option2
    WhereMonitor *where() const { return m_where; }                                // Option1
    QCheckBox *defaultBox() const { return m_default; }                            // Check2
    NudgePad *nudgePad() const { return m_nudge; }
    QPushButton *openButton() const { return m_open; } // Command7
    QPushButton *saveButton() const { return m_save; } // Command2
    QPushButton *exitButton() const { return m_exit; } // Command1
    QLabel *moreInfo() const { return m_moreInfo; }    // Label8
    QLabel *bitmapLabel() const { return m_bitmapLabel; }
    // Which of the background and its sharp twin the preview draws: "(@2x)" after the bitmap's
    // label while the twin is drawn, the whole note on the bitmap box.
    void showSharpPictureNote(const SharpPictureNote &note);
    QGroupBox *informationPanel() const { return m_information; }         // Frame4
    QPlainTextEdit *informationText() const { return m_informationText; } // Text4
    QPushButton *doneReadingButton() const { return m_doneReading; }      // Command4
    QPushButton *viewHelpButton() const { return m_viewHelp; }            // Command6

    // The orientation options: -1 while neither is selected.
    int selectedOrientation() const;
    void selectOrientation(int index); // -1 clears both
    void setAnimationIndex(int index); // -1 selects nothing

  signals:
    void helpRequested(); // F1
    void moreInfoClicked();
    void minimisedChanged(bool minimised);
    void closeRequested(bool *accept); // the close box; *accept false keeps the window open
    void moved();                      // on the screen, also when the window manager puts its frame round it

  protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void buildBars();
    void buildFileBoxes();
    void buildOrientationFrame();
    void buildWhereAndNudge();
    void buildSaveArea();
    void buildInformationPanel();
    void orderTabStops();
    void keepFocusOffCoveredControls(bool covered);
    QLabel *addLabel(const QString &text, const QRect &place, const QString &name = QString());

    int m_twipp;
    std::array<QScrollBar *, 4> m_bars{};
    std::array<QLabel *, 4> m_barLabels{};
    QLineEdit *m_bitmap = nullptr;
    QLineEdit *m_caption = nullptr;
    QLineEdit *m_fileName = nullptr;
    PathCharacterGuard *m_bitmapGuard = nullptr;
    PathCharacterGuard *m_fileNameGuard = nullptr;
    QComboBox *m_animations = nullptr;
    std::array<QRadioButton *, 2> m_orientation{};
    WhereMonitor *m_where = nullptr;
    QCheckBox *m_default = nullptr;
    NudgePad *m_nudge = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_exit = nullptr;
    QLabel *m_moreInfo = nullptr;
    QLabel *m_bitmapLabel = nullptr;
    QGroupBox *m_information = nullptr;
    QPlainTextEdit *m_informationText = nullptr;
    QPushButton *m_doneReading = nullptr;
    QPushButton *m_viewHelp = nullptr;
    // The controls the shown information panel covers, with the focus policy each had.
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> m_covered;
};

} // namespace lumora
