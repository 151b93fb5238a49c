/*
 * Paints a radio button in two passes, because the style draws the caption on one line: first the
 * button without text, then the wrapped caption beside it. The size hint remains QRadioButton's,
 * so whoever places the option must give it height for the extra lines.
 */
#include "wizard/wrappingoption.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace lumora::wizard {

WrappingOption::WrappingOption(const QString &text, QWidget *parent) : QRadioButton(text, parent) {}

void WrappingOption::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Kept before the option's text is cleared, which stops the style from drawing it too.
    const QString text = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);
    const QRect textArea = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int shown = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    painter.drawItemText(textArea.adjusted(2, 0, 0, 0), shown, option.palette, isEnabled(), text,
                         QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textArea;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace lumora::wizard
