#pragma once

#include <QRadioButton>

namespace lumora::wizard {

// An option button whose caption wraps onto further lines within its width.
class WrappingOption : public QRadioButton {
    Q_OBJECT
  public:
    WrappingOption(const QString &text, QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lumora::wizard
