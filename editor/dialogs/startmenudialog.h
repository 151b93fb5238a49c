#pragma once

#include <QFileDialog>

#include <optional>

namespace lumora {

// The first dialog of an editor started from the desktop's menu: a menu file to open, or a
// folder to start a new menu in ("New Menu in This Folder").
class StartMenuDialog : public QFileDialog {
    Q_OBJECT

  public:
    explicit StartMenuDialog(const QString &folder, QWidget *parent = nullptr);

    // The menu file or the folder chosen; empty after Cancel.
    QString chosen() const;

  private:
    QString m_folder;
};

// The dialog shown modally: the path chosen, nullopt when it was cancelled.
std::optional<QString> ChooseMenuOrFolder(const QString &folder, QWidget *parent = nullptr);

} // namespace lumora
