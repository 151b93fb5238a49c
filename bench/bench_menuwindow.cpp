// bench_menuwindow MENUFILE: the second floor of the player's start-up. It does what any program
// must do to show a menu: it reads the menu file's bytes with the menu reader, and shows the
// menu's bitmap in a frameless window centred on the screen with one plain push button for each
// button of the menu, where the menu places them, and one label in the text area holding the
// menu's text. What the player takes beyond it is what the player adds.

#include "core/menureader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QWidget>

namespace {

QString Qt16(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

class MenuWindow : public QWidget {
  public:
    MenuWindow(const QPixmap &pixmap, const lumora::MenuDefinition &menu) : m_pixmap(pixmap)
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setFixedSize(pixmap.size());
        const int step = menu.buttonHigh + menu.buttonGap;
        for (size_t i = 0; i < menu.buttons.size(); ++i) {
            auto *button = new QPushButton(Qt16(menu.buttons[i].caption), this);
            button->setGeometry(int(menu.bLeft), int(menu.bTop) + int(i) * step, menu.buttonWide,
                                menu.buttonHigh);
        }
        const lumora::TextEdges &area = menu.textArea;
        auto *text = new QLabel(Qt16(menu.defText), this);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setGeometry(area.left, area.top, area.right - area.left, area.bottom - area.top);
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
    QFile file(args.value(1));
    lumora::MenuDefinition menu;
    if (args.size() != 2 || !file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "usage: bench_menuwindow MENUFILE\n";
        return 2;
    }
    const QByteArray bytes = file.readAll();
    lumora::ReadMenuDefinition(std::string_view(bytes.constData(), size_t(bytes.size())), menu,
                               lumora::LineBreak::Cr);
    const QPixmap pixmap(QFileInfo(file).dir().filePath(Qt16(menu.bitmap)));
    if (pixmap.isNull()) {
        QTextStream(stderr) << "bench_menuwindow: the menu's bitmap cannot be read\n";
        return 2;
    }
    MenuWindow window(pixmap, menu);
    const QRect screen = QApplication::primaryScreen()->geometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
