#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace lumora {

// "Open INI File": the menus of the program directory ("lumo*.ini"), the current one selected.
class OpenMenuDialog : public QDialog {
    Q_OBJECT

  public:
    OpenMenuDialog(const QStringList &menuFiles, const QString &currentName, QWidget *parent = nullptr);

    // The name chosen by Open or a double click; empty after Cancel or when nothing was selected.
    QString chosenName() const { return m_chosen; }

  private:
    void openSelected();

    QListWidget *m_files = nullptr;
    QString m_chosen;
};

} // namespace lumora
