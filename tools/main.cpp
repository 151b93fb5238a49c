#include "platform/programinformation.h"
#include "tools/lumotool.h"
#include "tools/usage.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered =
            lumora::AnswerInformationRequest(argc, argv, {"lumotool", lumora::LumotoolUsage()}))
        return *answered;
    // lumotool never opens a window: it draws offscreen whatever display there is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return lumora::RunLumotool(QApplication::arguments().mid(1));
}
