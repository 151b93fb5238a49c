#pragma once

#include <QDialog>

namespace lumora {

// "Quick Command Card": the command syntax of the buttons at a glance.
class QuickCommandCard : public QDialog {
    Q_OBJECT

  public:
    explicit QuickCommandCard(QWidget *parent = nullptr);
};

} // namespace lumora
