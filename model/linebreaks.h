#pragma once

#include "model/menureader.h"

#include <QString>

namespace lumora {

QString EncodeLineBreaks(const QString &text); // CR becomes "¶", LF is dropped
QString DecodeLineBreaks(const QString &text, LineBreak lineBreak);

} // namespace lumora
