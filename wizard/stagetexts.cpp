/*
 * Creates the plain labels and separator lines of the stages as children of the given widget,
 * which owns them, and places them through TwipsPlacement.
 */
#include "wizard/stagetexts.h"

#include <QPalette>

namespace lumora::wizard {

QLabel *StageText(QWidget *panel, const TwipsPlacement &place, const QString &name, const QString &text,
                  QRect twips, bool bold)
{
    auto *label = new QLabel(text, panel);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAccessibleName(text);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    place.place(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

void EtchedLine(QWidget *parent, const TwipsPlacement &place, const QString &name, int left, int top,
                int width)
{
    // Two lines one pixel apart: the shadow above, the highlight below.
    const QPalette::ColorRole roles[] = {QPalette::Dark, QPalette::Light};
    for (int i = 0; i < 2; ++i) {
        auto *line = new QWidget(parent);
        line->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        line->setAccessibleName(QStringLiteral("Separator"));
        // A plain child widget does not fill its background by default, so the Window colour set
        // below would not show.
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, parent->palette().color(roles[i]));
        line->setPalette(palette);
        // The offset and the height are added in pixels after the conversion, so the two lines
        // touch without overlapping at any twips scale.
        line->setGeometry(place.pixels(left), place.pixels(top) + i, place.pixels(width), 1);
    }
}

} // namespace lumora::wizard
