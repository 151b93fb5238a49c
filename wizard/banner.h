#pragma once

#include <QWidget>

namespace lumora::wizard {

// The picture down the wizard window's left edge: the disc of the demo medium on its night sky,
// with the wizard's name.
class Banner : public QWidget {
    Q_OBJECT
  public:
    explicit Banner(QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lumora::wizard
