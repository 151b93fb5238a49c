#pragma once

#include "wizard/filelocator.h"

#include <QDialog>

class QLabel;

namespace lumora {
class DriveMapping;
class MessageService;
} // namespace lumora

namespace lumora::wizard {

class FolderPicker;

// The "File Location..." window: a name box and a file list on the left, a drive list and a
// directory list on the right, OK and Cancel. Folders are shown and returned in DOS form; a
// drive that does not answer is told and the lists go back to C:.
class LocatorWindow : public QDialog {
    Q_OBJECT
  public:
    LocatorWindow(const LocatorRequest &request, DriveMapping &drives, MessageService &messages, int twipp,
                  QWidget *parent = nullptr);

    LocatorAnswer answer() const { return m_answer; }
    // The folder the directory list shows, in DOS form.
    QString directory() const;
    // Shows a folder (DOS form) in the directory list and its files in the file list.
    void showDirectory(const QString &dosPath);
    // Picks a drive ("D:") as the drive list does.
    void chooseDrive(const QString &drive);
    // A path typed or pasted into the line above the lists: they move to its folder, and a file's
    // name goes into the name box.
    void enterPath(const QString &typed);

  protected:
    void reject() override;

  private:
    void buildControls();
    void arrange(const LocatorRequest &request);
    void confirm();
    QRect twips(int left, int top, int width, int height) const;

    DriveMapping &m_drives;
    MessageService &m_messages;
    int m_twipp;
    LocatorAnswer m_answer;

    QLabel *m_instruction = nullptr;
    FolderPicker *m_picker = nullptr;
};

// The locator the command stage uses: a fresh window for each request, shown modally.
class LocatorDialog : public FileLocator {
  public:
    LocatorDialog(DriveMapping &drives, MessageService &messages, QWidget *parent);
    LocatorAnswer locate(const LocatorRequest &request) override;

  private:
    DriveMapping &m_drives;
    MessageService &m_messages;
    QWidget *m_parent;
};

} // namespace lumora::wizard
