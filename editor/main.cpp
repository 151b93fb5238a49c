#include "editor/settingswindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumopad"));
    lumora::SettingsWindow settings(15);
    settings.show();
    return QApplication::exec();
}
