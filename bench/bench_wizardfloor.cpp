// bench_wizardfloor: the least a wizard's first stage can be, the floor that the wizard's start-up
// time and memory are measured against. A decorated Qt window with the wizard's window flags, its
// font, its title, its size and its place on the screen, holding one label (the welcome sentence on
// a filled background, where the wizard's stages stand) and one button ("&Next >").

#include "core/layout.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

// The wizard's frame, in twips: its right edge is the Cancel button's, its height the banner's.
constexpr int WindowRight = 3720 + 1215;
constexpr int WindowHeight = 5310;
constexpr int RightMarginPixels = 16;

int Pixels(int twips, int twipp)
{
    return qRound(double(twips) / twipp);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                                Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Setup Wizard - Step 0 of 13"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    window.setFont(font);

    const QScreen *screen = QApplication::primaryScreen();
    const int twipp = lumora::TwipsPerPixel(screen->logicalDotsPerInchX());
    const QSize size(Pixels(WindowRight, twipp) + RightMarginPixels, Pixels(WindowHeight, twipp));
    window.setFixedSize(size);

    auto *label = new QLabel(
        QStringLiteral("This wizard will help you create your menu in Lumora quickly and easily."), &window);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(4); // the corner the benchmark looks at stays clear of the text
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(17, 32, 56));
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setGeometry(Pixels(840, twipp), Pixels(120, twipp), Pixels(4095, twipp), Pixels(4455, twipp));

    auto *next = new QPushButton(QStringLiteral("&Next >"), &window);
    next->setGeometry(Pixels(2280, twipp), Pixels(4800, twipp), Pixels(1215, twipp), Pixels(375, twipp));

    // A quarter of the free space on either side, as the wizard places itself.
    const QSize free = screen->geometry().size() - size;
    window.move(free.width() / 4, free.height() / 4);
    window.show();
    return QApplication::exec();
}
