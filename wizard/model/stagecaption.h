#pragma once

#include <QString>

namespace lumora::wizard {

// The wizard asks its questions on stages 0 to 13.
inline constexpr int MenuCnt = 13;

// The window's caption while stage stageAt is shown.
QString StageCaption(int stageAt);

} // namespace lumora::wizard
