#include "tools/lumotool.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // lumotool never opens a window: it draws offscreen whatever display there is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return lumora::RunLumotool(QApplication::arguments().mid(1));
}
