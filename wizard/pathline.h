#pragma once

#include "platform/messages.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace lumora::wizard {

// One line above a stage's lists that takes a typed or pasted path (Return goes to it, not to a
// dialog's default button), and a button that opens the desktop's file dialog; either way the
// path is handed on by `entered`, and the lists move there.
class PathLine : public QWidget {
    Q_OBJECT
  public:
    enum class Browse { File, Folder };

    PathLine(Browse browse, const QString &dialogTitle, QWidget *parent);

    void setBrowse(Browse browse) { m_browse = browse; }
    // The filter of the file dialog ("Bitmaps (*.bmp)"); all files when empty.
    void setFileFilter(const QString &filter) { m_filter = filter; }
    // Shows where the lists are (native), which is where the file dialog opens.
    void showFolder(const QString &nativeFolder);
    QString text() const;
    // As typing `path` and pressing Return.
    void enter(const QString &path);

  signals:
    void entered(const QString &path);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void browse();

    Browse m_browse;
    QString m_title;
    QString m_filter;
    QString m_folder;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_button = nullptr;
};

// What the wizard says when a typed path leads nowhere.
Message PathNotFoundMessage(const QString &typed);

} // namespace lumora::wizard
