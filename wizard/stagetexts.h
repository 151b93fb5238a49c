#pragma once

#include "wizard/twipsplacement.h"

#include <QLabel>
#include <QString>

class QAbstractButton;
class QWidget;

namespace lumora::wizard {

// A label of a stage at its place, its text wrapped; `name` is its objectName.
QLabel *StageText(QWidget *panel, const TwipsPlacement &place, const QString &name, const QString &text,
                  QRect twips, bool bold = false);
// An etched separator line across a stage, in the system's shadow and highlight colours.
void EtchedLine(QWidget *parent, const TwipsPlacement &place, const QString &name, int left, int top,
                int width);

} // namespace lumora::wizard
