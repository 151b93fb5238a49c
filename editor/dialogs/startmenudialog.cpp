#include "editor/dialogs/startmenudialog.h"

#include <QGridLayout>
#include <QPushButton>

namespace lumora {

StartMenuDialog::StartMenuDialog(const QString &folder, QWidget *parent)
    : QFileDialog(parent, QStringLiteral("Open a Menu or Choose Its Folder"), folder,
                  QStringLiteral("Menu files (lumo*.ini);;All files (*)"))
{
    setObjectName(QStringLiteral("startMenuDialog"));
    // Qt's own dialog: the button below and the tests need its widgets.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    auto *here = new QPushButton(QStringLiteral("&New Menu in This Folder"), this);
    here->setObjectName(QStringLiteral("newMenuHere"));
    if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
        grid->addWidget(here, grid->rowCount(), 0, 1, -1, Qt::AlignLeft);
    }
    connect(here, &QPushButton::clicked, this, [this] {
        m_folder = directory().absolutePath();
        QDialog::accept();
    });
}

QString StartMenuDialog::chosen() const
{
    if (result() != QDialog::Accepted) {
        return {};
    }
    if (!m_folder.isEmpty()) {
        return m_folder;
    }
    return selectedFiles().value(0);
}

std::optional<QString> ChooseMenuOrFolder(const QString &folder, QWidget *parent)
{
    StartMenuDialog dialog(folder, parent);
    dialog.exec();
    const QString chosen = dialog.chosen();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

} // namespace lumora
