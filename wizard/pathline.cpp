/*
 * Offers a path field with a browse button beside it and reports a path through the entered
 * signal, whether it was typed and confirmed with Enter or picked in a dialog. The path is passed
 * on unchecked, so judging it is up to the receiver. showFolder() works the other way: it displays
 * a folder without emitting and sets where the next dialog opens.
 */
#include "wizard/pathline.h"

#include "wizard/model/wizardtitle.h"

#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace lumora::wizard {

namespace {

constexpr int GapPixels = 6;

} // namespace

PathLine::PathLine(Browse browse, const QString &dialogTitle, QWidget *parent)
    : QWidget(parent), m_browse(browse), m_title(dialogTitle)
{
    setObjectName(QStringLiteral("PathLine"));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("PathText"));
    m_edit->setAccessibleName(QStringLiteral("Path"));
    m_edit->setPlaceholderText(QStringLiteral("Type or paste a path, then press Enter"));
    m_edit->setToolTip(QStringLiteral("Type or paste a folder or a file, then press Enter: the lists below "
                                      "move there."));
    m_edit->installEventFilter(this);
    m_button = new QPushButton(QStringLiteral("Bro&wse..."), this);
    m_button->setObjectName(QStringLiteral("PathBrowse"));
    m_button->setAccessibleName(QStringLiteral("Browse"));
    // In a dialog an auto-default button could be pressed by Enter, which here belongs to the path
    // field.
    m_button->setAutoDefault(false);
    connect(m_button, &QPushButton::clicked, this, &PathLine::browse);
    setFocusProxy(m_edit);
}

void PathLine::showFolder(const QString &nativeFolder)
{
    // Changed here alone, so a path entered or chosen does not move the dialog's starting folder
    // by itself.
    m_folder = nativeFolder;
    m_edit->setText(QDir::toNativeSeparators(nativeFolder));
}

QString PathLine::text() const
{
    return m_edit->text();
}

void PathLine::enter(const QString &path)
{
    m_edit->setText(path);
    emit entered(path);
}

bool PathLine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit entered(m_edit->text());
            // Consuming the key keeps it from the line edit and from a surrounding dialog's
            // default button. Key_Enter is the keypad's key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PathLine::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int buttonWidth = m_button->fontMetrics().horizontalAdvance(m_button->text()) + 16;
    m_button->setGeometry(width() - buttonWidth, 0, buttonWidth, height());
    // At width 400 with a 76 pixel button, the button starts at 324 and the field is 318 wide; a
    // line too narrow for both leaves the field at width 0.
    m_edit->setGeometry(0, 0, std::max(0, width() - buttonWidth - GapPixels), height());
}

void PathLine::browse()
{
    const QString chosen = m_browse == Browse::Folder
                               ? QFileDialog::getExistingDirectory(this, m_title, m_folder)
                               : QFileDialog::getOpenFileName(this, m_title, m_folder, m_filter);
    // A cancelled dialog returns an empty string, which leaves the text alone and emits nothing.
    if (!chosen.isEmpty()) {
        enter(chosen);
    }
}

Message PathNotFoundMessage(const QString &typed)
{
    return Message{WizardTitle(), QStringLiteral("Cannot find the folder or file:\r") + typed.trimmed(),
                   MessageIcon::Exclamation, MessageButtons::Ok};
}

} // namespace lumora::wizard
