/*
 * Shows the list of menu files it is given and keeps the name the user picks. The Open button and
 * a double click both end in openSelected, which stores the selected name and closes the dialog;
 * Cancel closes it with the name still empty. The caller can therefore go by chosenName() and
 * needs no dialog result.
 */
#include "editor/dialogs/openmenudialog.h"

#include "editor/dialogs/windowplacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumora {

OpenMenuDialog::OpenMenuDialog(const QStringList &menuFiles, const QString &currentName, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Open INI File"));

    m_files = new QListWidget;
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setAccessibleName(QStringLiteral("Existing INI Files"));
    m_files->addItems(menuFiles);
    m_files->setMinimumSize(220, 160);
    // The comparison is exact, letter case included.
    const qsizetype current = menuFiles.indexOf(currentName);
    // Without a match no row is selected, so pressing Open straight away gives an empty name
    // rather than the first file.
    if (current >= 0) {
        m_files->setCurrentRow(int(current));
    } else {
        m_files->setCurrentRow(-1);
        m_files->clearSelection();
    }
    connect(m_files, &QListWidget::itemDoubleClicked, this, &OpenMenuDialog::openSelected);

    auto *label = new QLabel(QStringLiteral("Existing INI Files"));
    label->setBuddy(m_files);
    auto *open = new QPushButton(QStringLiteral("&Open"));
    open->setObjectName(QStringLiteral("Command1"));
    open->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"));
    cancel->setObjectName(QStringLiteral("Command2"));
    // Keeps Enter on the Open button: an auto-default button would take over as the default once
    // it has the focus.
    cancel->setAutoDefault(false);
    connect(open, &QPushButton::clicked, this, &OpenMenuDialog::openSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_files);
    layout->addLayout(buttons);

    MakeFixedDialogWindow(*this);
    PlaceDialog(*this, DialogPlace::ScreenCentre);
}

void OpenMenuDialog::openSelected()
{
    const QList<QListWidgetItem *> selected = m_files->selectedItems();
    m_chosen = selected.isEmpty() ? QString() : selected.first()->text();
    accept();
}

} // namespace lumora
