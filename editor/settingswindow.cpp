/*
 * Lays out a fixed-size window of controls at hand-placed pixel positions and keeps pointers to
 * them for the accessors. The constructor calls one build step for each area, top to bottom, then
 * adds the information panel that lies over them all. Showing or hiding that panel passes through
 * an event filter, which takes the covered controls out of the focus chain and puts them back.
 * What the window can't settle alone, such as help, closing and minimising, leaves it as signals.
 */
#include "editor/settingswindow.h"

#include "authoring/dragvaluetip.h"
#include "core/entryanimation.h"
#include "editor/focusmark.h"
#include "editor/informationtext.h"
#include "editor/linklabel.h"
#include "editor/nudgeimage.h"
#include "editor/pathcharacterguard.h"
#include "editor/wheremonitor.h"
#include "view/coreconvert.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

namespace lumora {

const char *const SettingsWindowTitle = "Menu Editor - Lumora";

namespace {

// One row of the scroll bar table: the caption, the object names, the range, the page step and the
// start value.
struct BarSpec {
    const char *label;
    const char *barName;
    const char *valueName;
    int minimum;
    int maximum;
    int largeStep;
    int start;
};

// The rows must stand in the order of SettingsBar, since bar() and barLabel() use the enum's value
// as the index into arrays filled row by row.
constexpr BarSpec Bars[4] = {
    {"No of Buttons", "HScroll1", "Label2", 1, 20, 2, 1},
    {"Gap between Buttons", "HScroll2", "Label4", 0, 100, 5, 5},
    {"Width of Buttons", "HScroll3", "Label6", 20, 500, 20, 100},
    {"Height of Buttons", "HScroll4", "Label12", 15, 100, 5, 25},
};

QString ButtonCountText(int count)
{
    return count == 1 ? QStringLiteral("1 button") : QStringLiteral("%1 buttons").arg(count);
}

// Places in pixels of the window at 15 twips per pixel; the window itself is sized in twips.
constexpr int Margin = 8;
// With the left margin a control ends at 8 + 193 = 201, which leaves 8 of the window's 3135 / 15 =
// 209 pixels free on the right.
constexpr int Inner = 193; // width of a full-width control
constexpr int BarPitch = 38;
// 158, where a fifth bar would start. The areas below count their tops from it, so they move
// together when it changes.
constexpr int BitmapTop = 4 * BarPitch + 6;
const char *const BitmapLabel = "Bitmap to be used*";

QLineEdit *MakeBox(QWidget *parent, const char *name, const QString &accessible, const QRect &place)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessible);
    box->setGeometry(place);
    return box;
}

} // namespace

// At least 1 twip per pixel, because the sizes below are divided by it.
SettingsWindow::SettingsWindow(int twipp, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_twipp(std::max(1, twipp))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QLatin1String(SettingsWindowTitle));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QFont(QStringLiteral("Arial"), 8));
    // At 15 twips per pixel this gives 209 x 557.
    setFixedSize(qRound(double(WidthTwips) / m_twipp), qRound(double(HeightTwips) / m_twipp));

    buildBars();
    buildFileBoxes();
    buildOrientationFrame();
    buildWhereAndNudge();
    buildSaveArea();
    buildInformationPanel();
    // Must come after the build steps: it reads the pointers they store.
    orderTabStops();

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // Window context lets F1 work whichever control of this window has the focus.
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &SettingsWindow::helpRequested);
}

QLabel *SettingsWindow::addLabel(const QString &text, const QRect &place, const QString &name)
{
    auto *label = new QLabel(text, this);
    label->setGeometry(place);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// Each row takes 38 pixels: row 2 has its caption at 6 + 76 = 82 and its bar from 98 to 115, and
// row 3 starts at 120.
void SettingsWindow::buildBars()
{
    for (int i = 0; i < 4; ++i) {
        const BarSpec &spec = Bars[i];
        const int top = 6 + i * BarPitch;
        QLabel *caption = addLabel(QLatin1String(spec.label), QRect(Margin, top, 150, 15));
        auto *bar = new FocusMarkedScrollBar(this);
        bar->setObjectName(QLatin1String(spec.barName));
        bar->setAccessibleName(QLatin1String(spec.label));
        // The range goes before the value: a new scroll bar runs from 0 to 99 and would clamp the
        // width's start value of 100 to 99.
        bar->setRange(spec.minimum, spec.maximum);
        bar->setSingleStep(1);
        bar->setPageStep(spec.largeStep);
        bar->setValue(spec.start);
        bar->setGeometry(Margin, top + 16, Inner, 17);
        caption->setBuddy(bar);
        ShowValueWhileDragged(bar, i == 0 ? ButtonCountText : PixelsText);
        // Shows the start value only. Nothing in this class ties the label to the bar, so later
        // values have to be set through barLabel().
        QLabel *value = addLabel(QString::number(spec.start), QRect(Margin + Inner - 40, top, 40, 15),
                                 QLatin1String(spec.valueName));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Of a fixed size, a new value asks the window for no new layout: every step of a drag
        // sets one.
        value->setFixedSize(value->size());
        m_bars[i] = bar;
        m_barLabels[i] = value;
    }
}

void SettingsWindow::buildFileBoxes()
{
    m_bitmapLabel = addLabel(QLatin1String(BitmapLabel), QRect(Margin, BitmapTop, Inner - 52, 15));
    auto *moreInfo = new LinkLabel(QStringLiteral("More Info"), this);
    moreInfo->setObjectName(QStringLiteral("Label8"));
    moreInfo->setGeometry(Margin + Inner - 52, BitmapTop, 52, 15);
    moreInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Passed on as the window's own signal, which buildInformationPanel() connects to the opening
    // of the panel.
    connect(moreInfo, &LinkLabel::activated, this, &SettingsWindow::moreInfoClicked);
    m_moreInfo = moreInfo;

    m_bitmap =
        MakeBox(this, "Text1", QStringLiteral("Bitmap to be used"), QRect(Margin, BitmapTop + 16, Inner, 21));
    m_bitmap->setText(QStringLiteral("logo.bmp"));
    m_bitmapGuard = new PathCharacterGuard(m_bitmap);

    const int captionTop = BitmapTop + 44;
    addLabel(QStringLiteral("Menu Caption (Shown in TaskBar)"), QRect(Margin, captionTop, Inner, 15));
    m_caption = MakeBox(this, "Text6", QStringLiteral("Menu Caption (Shown in TaskBar)"),
                        QRect(Margin, captionTop + 16, Inner, 21));
}

// A note with no text also clears the tool tip and the description left by an earlier one. The
// label is written only when its text differs, so a repeated note leaves it alone.
void SettingsWindow::showSharpPictureNote(const SharpPictureNote &note)
{
    const QString label = QLatin1String(BitmapLabel) + (note.shown ? QStringLiteral(" (@2x)") : QString());
    if (m_bitmapLabel->text() != label)
        m_bitmapLabel->setText(label);
    m_bitmap->setToolTip(note.text);
    m_bitmap->setAccessibleDescription(note.text);
}

void SettingsWindow::buildOrientationFrame()
{
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    auto *frame = new QGroupBox(QStringLiteral("Button Orientation && Animation"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(4, BitmapTop + 88, 201, 74);

    m_animations = new QComboBox(frame);
    m_animations->setObjectName(QStringLiteral("Combo1"));
    m_animations->setAccessibleName(QStringLiteral("Animation"));
    m_animations->setEditable(false);
    // Rows are added in index order, so a row's number is the animation's index, as
    // setAnimationIndex() expects.
    for (int i = 0; i < AnimationCount; ++i)
        m_animations->addItem(ToQt(AnimationName(i)));
    // Cleared after the loop, because adding to an empty list can select its first row. The
    // placeholder shows while nothing is selected.
    m_animations->setCurrentIndex(-1);
    m_animations->setPlaceholderText(QStringLiteral("(choose an animation)"));
    m_animations->setGeometry(6, 18, 189, 22);

    const char *const captions[2] = {"Vertical", "Horizontal"};
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(QLatin1String(captions[i]), frame);
        option->setObjectName(QStringLiteral("Option2_%1").arg(i));
        option->setAutoExclusive(false); // neither is selected until a menu or the author says so
        option->setGeometry(8 + i * 96, 46, 90, 20);
        // Without auto-exclusion, a click on the selected option unchecks it; selectOrientation()
        // checks it again and clears the other. It uses setChecked(), which does not emit clicked,
        // so the handler does not call itself.
        connect(option, &QRadioButton::clicked, this, [this, i] { selectOrientation(i); });
        m_orientation[i] = option;
    }
}

int SettingsWindow::selectedOrientation() const
{
    for (int i = 0; i < 2; ++i) {
        if (m_orientation[i]->isChecked())
            return i;
    }
    return -1;
}

// An index other than 0 or 1 clears both. Signals are not blocked here, so a listener to toggled
// hears each option that changes.
void SettingsWindow::selectOrientation(int index)
{
    for (int i = 0; i < 2; ++i)
        m_orientation[i]->setChecked(i == index);
}

// Signals are blocked, so a selection made by code is not reported as a choice by the user. An
// index outside 0 to AnimationCount - 1 selects nothing.
void SettingsWindow::setAnimationIndex(int index)
{
    const QSignalBlocker quiet(m_animations);
    m_animations->setCurrentIndex(index >= 0 && index < AnimationCount ? index : -1);
}

// The two frames stand side by side from 4 to 116 and from 120 to 205, ending flush with the
// orientation frame above.
void SettingsWindow::buildWhereAndNudge()
{
    const int top = BitmapTop + 168;
    auto *whereFrame = new QGroupBox(QStringLiteral("Where?"), this);
    whereFrame->setObjectName(QStringLiteral("Frame2"));
    whereFrame->setGeometry(4, top, 112, 104);
    m_where = new WhereMonitor(whereFrame);
    m_where->setGeometry(8, 20, 96, 78);

    auto *nudgeFrame = new QGroupBox(QStringLiteral("Buttons"), this);
    nudgeFrame->setObjectName(QStringLiteral("Frame3"));
    nudgeFrame->setGeometry(120, top, 85, 104);
    m_nudge = new NudgePad(nudgeFrame);
    // The pad's images stand at (12, 28) of the frame; its focus mark lies round them.
    m_nudge->move(12 - NudgePad::FocusMargin, 28 - NudgePad::FocusMargin);
}

void SettingsWindow::buildSaveArea()
{
    const int top = BitmapTop + 280;
    addLabel(QStringLiteral("INI File Name"), QRect(Margin, top, 120, 15));
    m_fileName = MakeBox(this, "Text5", QStringLiteral("INI File Name"), QRect(Margin, top + 16, 128, 21));
    m_fileName->setText(QStringLiteral("lumorun.ini"));
    m_fileNameGuard = new PathCharacterGuard(m_fileName);
    m_default = new QCheckBox(QStringLiteral("Default"), this);
    m_default->setObjectName(QStringLiteral("Check2"));
    m_default->setGeometry(Margin + 136, top + 16, 60, 21);
    // Ticking Default disables the name box but leaves its text, which is there again when the
    // tick is removed.
    connect(m_default, &QCheckBox::toggled, m_fileName, [this](bool on) { m_fileName->setEnabled(!on); });

    const int buttonsTop = top + 50;
    // Columns are 66 pixels apart and buttons 61 wide, so the third ends at 8 + 132 + 61 = 201,
    // flush with the full-width controls.
    const auto button = [this, buttonsTop](const char *text, const char *name, int column) {
        auto *b = new QPushButton(QLatin1String(text), this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(true); // Enter presses a button that has the focus
        b->setGeometry(Margin + column * 66, buttonsTop, 61, 27);
        return b;
    };
    m_open = button("&Open...", "Command7", 0);
    m_save = button("&Save", "Command2", 1);
    m_exit = button("E&xit", "Command1", 2);
    // Qt gives a default button its Enter key only in dialogs. In this plain widget
    // keyPressEvent() does that part.
    m_save->setDefault(true);
}

void SettingsWindow::buildInformationPanel()
{
    m_information = new QGroupBox(QStringLiteral("Information"), this);
    m_information->setObjectName(QStringLiteral("Frame4"));
    // The panel is sized in twips like the window: at 15 per pixel it stands at (8, 8) and
    // measures 193 x 537.
    const int left = qRound(120.0 / m_twipp);
    m_information->setGeometry(left, left, qRound(2895.0 / m_twipp), qRound(8055.0 / m_twipp));
    // Child widgets paint no background by default, so the controls below would show through.
    m_information->setAutoFillBackground(true);

    const int inner = m_information->width() - 12;
    m_informationText = new QPlainTextEdit(m_information);
    m_informationText->setObjectName(QStringLiteral("Text4"));
    m_informationText->setAccessibleName(QStringLiteral("Information"));
    m_informationText->setReadOnly(true);
    m_informationText->setTabChangesFocus(true);
    m_informationText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The panel's text keeps CR LF between its lines; the text box breaks lines on LF.
    m_informationText->setPlainText(InformationText().replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // Room for two buttons of 30 pixels with 4 between them: in a panel 537 high they start at 465
    // and 499, and the last ends 8 above the lower edge.
    const int buttonsTop = m_information->height() - 72;
    m_informationText->setGeometry(6, 18, inner, buttonsTop - 24);

    m_doneReading = new QPushButton(QStringLiteral("Thanks, I'm done reading this..."), m_information);
    m_doneReading->setObjectName(QStringLiteral("Command4"));
    m_doneReading->setGeometry(6, buttonsTop, inner, 30);
    m_viewHelp = new QPushButton(QStringLiteral("View &Help"), m_information);
    m_viewHelp->setObjectName(QStringLiteral("Command6"));
    m_viewHelp->setGeometry(6, buttonsTop + 34, inner, 30);
    // A child that is not hidden explicitly would appear together with the window.
    m_information->hide();
    m_information->installEventFilter(this);

    connect(m_doneReading, &QPushButton::clicked, m_information, &QWidget::hide);
    connect(this, &SettingsWindow::moreInfoClicked, this, [this] {
        m_information->show();
        m_information->raise();
    });
}

// Tab goes through the controls as they stand in the window, top to bottom and left to right;
// the information panel's controls follow while it is shown.
void SettingsWindow::orderTabStops()
{
    QList<QWidget *> order(m_bars.begin(), m_bars.end());
    order << m_moreInfo << m_bitmap << m_caption << m_animations << m_orientation[0] << m_orientation[1];
    for (int i = 0; i < WhereMonitor::OptionCount; ++i)
        order << m_where->option(i);
    order << m_nudge << m_fileName << m_default << m_open << m_save << m_exit << m_informationText
          << m_doneReading << m_viewHelp;
    // The pairs must be linked from the front: each call places the second widget right after the
    // first, so another order could undo links already made.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Only watches: the base class's result is returned, so the panel still gets its own show and hide
// events.
bool SettingsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_information && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        keepFocusOffCoveredControls(event->type() == QEvent::Show);
    return QWidget::eventFilter(watched, event);
}

// While the information panel stands over the window, Tab stays on its controls: the ones it
// covers cannot be seen, so they take no focus until it is gone. Nothing else about them changes.
void SettingsWindow::keepFocusOffCoveredControls(bool covered)
{
    // Policies are restored first even when the panel is shown. On a second Show without a Hide
    // between, the covered controls would still be at NoFocus, be skipped below, and lose their
    // saved policies in clear(). A control deleted meanwhile leaves a null pointer and is passed
    // over.
    for (auto &[widget, policy] : m_covered) {
        if (widget)
            widget->setFocusPolicy(policy);
    }
    m_covered.clear();
    if (!covered)
        return;
    const QRect panel = m_information->geometry();
    // The search includes controls nested in frames, whose positions count from their frame, hence
    // mapTo(): the animation list at (6, 18) in a frame at (4, 246) stands at (10, 264) in the
    // window.
    for (QWidget *w : findChildren<QWidget *>()) {
        const QRect place(w->mapTo(this, QPoint(0, 0)), w->size());
        if (w->focusPolicy() == Qt::NoFocus || m_information->isAncestorOf(w) || !panel.intersects(place))
            continue;
        m_covered.emplace_back(w, w->focusPolicy());
        w->setFocusPolicy(Qt::NoFocus);
    }
    // A changed policy does not take the focus from a control that already has it, so the focus is
    // moved into the panel unless it is there already.
    const QWidget *focused = focusWidget();
    if (!focused || !m_information->isAncestorOf(focused))
        m_informationText->setFocus(Qt::OtherFocusReason);
}

void SettingsWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Put off to the event loop, so the state is not changed again while this change is being
    // handled. Clearing the flag brings another state change, and that one reaches the signal
    // below.
    if (windowState() & Qt::WindowMaximized) {
        // A maximised settings window is set back at once; its size is fixed.
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
        return;
    }
    emit minimisedChanged(windowState() & Qt::WindowMinimized);
}

// Save is the window's default button: Enter presses it unless a focused button takes the key.
void SettingsWindow::keyPressEvent(QKeyEvent *event)
{
    // Covers both the main Enter key and the keypad's. While Save is disabled the key goes on to
    // the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_save->isEnabled()) {
        m_save->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    emit moved();
}

// With no listener the window closes. A listener must be connected directly: the pointer leads to
// a local variable, gone by the time a queued slot would run.
void SettingsWindow::closeEvent(QCloseEvent *event)
{
    bool accept = true;
    emit closeRequested(&accept);
    if (accept) {
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace lumora
