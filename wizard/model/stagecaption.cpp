/*
 * Builds the window caption, such as "Setup Wizard - Step 3 of 13".
 */
#include "wizard/model/stagecaption.h"

namespace lumora::wizard {

QString StageCaption(int stageAt)
{
    return QStringLiteral("Setup Wizard - Step %1 of %2").arg(stageAt).arg(MenuCnt);
}

} // namespace lumora::wizard
