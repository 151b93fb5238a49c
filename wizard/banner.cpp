#include "wizard/banner.h"

#include "wizard/art/bannerart.h"
#include "wizard/art/bannerpicture.h"

#include <QGuiApplication>
#include <QPainter>

namespace lumora::wizard {

Banner::Banner(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Lumora Setup Wizard"));
}

// At the usual resolution the picture the build painted is copied; at any other size it is painted
// here, and so it is on a scaled screen, where the name's letters are drawn without hinting.
void Banner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QImage picture = BannerPicture();
    if (picture.size() == size() && qApp->devicePixelRatio() == 1) {
        painter.drawImage(0, 0, picture);
        return;
    }
    PaintBannerArt(painter, size());
}

} // namespace lumora::wizard
