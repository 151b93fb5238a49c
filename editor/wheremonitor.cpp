/*
 * Draws a monitor by hand and lays five real radio buttons over its screen. The button group holds
 * the only record of the choice: selected() reads it, select() sets it, and each change moves the
 * single Tab stop along. Placing the buttons and painting the screen both start from screenRect(),
 * so they stay aligned at any size.
 */
#include "editor/wheremonitor.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>

namespace lumora {

namespace {

constexpr int Bezel = 5; // pixels of case around the screen
constexpr int StandHeight = 12;

const QColor CaseColour(0xd8, 0xd4, 0xcc);
const QColor CaseEdge(0x6e, 0x6a, 0x62);
const QColor ScreenColour(0x1f, 0x4e, 0x8c);
const QColor FocusColour(0xff, 0xe0, 0x40); // bright on the dark screen

} // namespace

WhereMonitor::WhereMonitor(QWidget *parent) : QWidget(parent)
{
    m_group = new QButtonGroup(this);
    static const char *const names[OptionCount] = {"centre", "top left", "top right", "bottom left",
                                                   "bottom right"};
    for (int i = 0; i < OptionCount; ++i) {
        auto *option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setAccessibleName(QStringLiteral("Where: %1").arg(QLatin1String(names[i])));
        option->setToolTip(
            QStringLiteral("Show the menu at the %1 of the screen").arg(QLatin1String(names[i])));
        option->setFocusPolicy(Qt::TabFocus);
        // The focus ring is painted by this widget, outside the option, so a focus change has to
        // repaint the monitor too.
        option->installEventFilter(this);
        m_group->addButton(option, i);
        m_options[i] = option;
    }
    m_options[0]->setChecked(true);
    keepOneTabStop();
    // A change toggles two buttons, the old one off and the new one on; only the second needs to
    // act.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            keepOneTabStop();
    });
    connect(m_group, &QButtonGroup::idClicked, this, &WhereMonitor::clicked);
}

// One stop for the five: the selected option, as for any group of option buttons.
void WhereMonitor::keepOneTabStop()
{
    // With nothing selected (-1) the middle option takes the stop, so Tab can still reach the
    // group.
    const int chosen = std::max(0, selected());
    for (int i = 0; i < OptionCount; ++i)
        m_options[i]->setFocusPolicy(i == chosen ? Qt::TabFocus : Qt::NoFocus);
}

bool WhereMonitor::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return false;
}

int WhereMonitor::selected() const
{
    return m_group->checkedId();
}

void WhereMonitor::select(int index)
{
    // setChecked() raises idToggled but not idClicked, so the Tab stop follows while clicked()
    // stays silent.
    if (index >= 0 && index < OptionCount)
        m_options[index]->setChecked(true);
}

QSize WhereMonitor::sizeHint() const
{
    return {96, 78};
}

QRect WhereMonitor::screenRect() const
{
    // At the hinted 96 by 78 the case is 96 by 66 and the screen 86 by 56, starting at (5, 5).
    const QRect monitor(0, 0, width(), height() - StandHeight);
    return monitor.adjusted(Bezel, Bezel, -Bezel, -Bezel);
}

void WhereMonitor::placeOptions()
{
    const QRect screen = screenRect().adjusted(2, 2, -2, -2);
    const QSize size = m_options[0]->sizeHint();
    const int left = screen.left();
    // QRect::right() is the last column inside, one less than left plus width, hence the + 1: with
    // a screen ending at column 88, an option 16 wide starts at 73 and fills 73 to 88.
    const int right = screen.right() - size.width() + 1;
    const int top = screen.top();
    const int bottom = screen.bottom() - size.height() + 1;
    const QPoint places[OptionCount] = {
        {screen.center().x() - size.width() / 2, screen.center().y() - size.height() / 2},
        {left, top},
        {right, top},
        {left, bottom},
        {right, bottom}};
    for (int i = 0; i < OptionCount; ++i)
        m_options[i]->setGeometry(QRect(places[i], size));
}

void WhereMonitor::resizeEvent(QResizeEvent *)
{
    placeOptions();
}

void WhereMonitor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half-pixel edges put a one-pixel pen squarely on whole pixels; without them antialiasing
    // would smear each line over two.
    const QRectF monitor(0.5, 0.5, width() - 1, height() - StandHeight - 1);
    painter.setPen(CaseEdge);
    painter.setBrush(CaseColour);
    painter.drawRoundedRect(monitor, 4, 4);
    painter.setBrush(ScreenColour);
    painter.drawRect(QRectF(screenRect()).adjusted(0.5, 0.5, -0.5, -0.5));

    // The stand: a neck and a foot below the case.
    const double centre = width() / 2.0;
    const double neckTop = monitor.bottom();
    painter.setBrush(CaseColour);
    painter.drawRect(QRectF(centre - 6, neckTop, 12, StandHeight - 4));
    // The foot begins one pixel above the neck's end and is drawn after it, so it covers the join:
    // at height 78, 72.5 against 73.5.
    painter.drawRoundedRect(QRectF(centre - 22, height() - 5.5, 44, 5), 2, 2);
    paintFocusMark(painter);
}

// The options have no words round which the style would draw the mark: a ring round the focused
// one shows where the arrow keys act.
void WhereMonitor::paintFocusMark(QPainter &painter)
{
    for (QRadioButton *option : m_options) {
        if (!option->hasFocus())
            continue;
        painter.setPen(QPen(FocusColour, 1.5, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(option->geometry()).adjusted(-2, -2, 2, 2));
    }
}

} // namespace lumora
