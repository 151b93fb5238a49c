#include "platform/programinformation.h"
#include "tools/lumotool.h"
#include "tools/usage.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered =
            lumora::AnswerInformationRequest(argc, argv, {"lumotool", lumora::LumotoolUsage()}))
        return *answered;
    // lumotool never opens a window: it draws offscreen whatever display there is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // It draws at the scale it is asked for, 1 unless told, whatever the desktop's is: as a player
    // on a screen of that scale shows the menu.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const std::optional<double> scale = lumora::ScaleArgument(arguments))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*scale));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // make draws nothing: without the GUI's platform and fonts it starts in half the time, which
    // is most of what a Finish on a small background costs.
    if (arguments.value(0) == QLatin1String("make")) {
        QCoreApplication app(argc, argv);
        return lumora::RunLumotool(QCoreApplication::arguments().mid(1));
    }
    QApplication app(argc, argv);
    return lumora::RunLumotool(QApplication::arguments().mid(1));
}
