// bench_barewindow BITMAP [SOUND]: a bare frameless Qt window that shows one bitmap, centred on
// the screen. It is the floor that the player's start-up time and memory are measured against.
// With SOUND it also plays that WAV file once it has been drawn, through the player's own sound
// code, so the cost of the sound can be told from the cost of the rest of the player.

#include "platform/soundsdl.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
  public:
    explicit BareWindow(const QPixmap &pixmap) : m_pixmap(pixmap)
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setFixedSize(pixmap.size());
    }

  protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_pixmap); }

  private:
    QPixmap m_pixmap;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QPixmap pixmap(args.value(1));
    if (args.size() < 2 || args.size() > 3 || pixmap.isNull()) {
        QTextStream(stderr) << "usage: bench_barewindow BITMAP [SOUND]\n";
        return 2;
    }
    BareWindow window(pixmap);
    const QRect screen = QApplication::primaryScreen()->geometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    lumora::SdlSoundPlayer sound;
    if (args.size() == 3)
        QTimer::singleShot(0, &window, [&sound, &args] { sound.play(args[2], false); });
    return QApplication::exec();
}
