#pragma once

#include "core/entryanimation.h"
#include "core/menudefinition.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace lumora {

struct PlayerButton {
    QString caption;
    QString command;
    int exitFlag = 0;
    QString argument; // "%CD%" already replaced
    QString description;
    QPoint target; // twips: where the button comes to rest
};

// What the player holds of the menu it shows. Places and sizes are twips unless named pixels.
struct PlayerMenu {
    QString caption;
    QString newLogo; // DOS path of the background bitmap
    int displayPos = 0;
    int oldPos = 0;
    int buttonGap = 0;
    int buttonWide = 0;
    int buttonHigh = 0;
    int bTop = 0;
    int bLeft = 0;
    int alignVal = 0;
    int mnx1 = 0; // pixels
    int mny1 = 0; // pixels
    QString defText;
    QFont font;
    QColor textColour = Qt::black;
    QRect textArea;
    AnimationChoice animation;
    QList<PlayerButton> buttons;
    QImage background;
    QRect window;

    QSize buttonSize() const { return {buttonWide, buttonHigh}; }
};

} // namespace lumora
