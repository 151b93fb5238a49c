#pragma once

#include "platform/folderfiles.h"
#include "platform/programlocation.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

namespace lumora {

class CanvasGestures;
struct DocumentChange;
class EditorDialogsPort;
class EditorDocument;
class MessageService;
class NudgeControl;
class PreviewWindow;
class SettingsBinding;
class SettingsWindow;
class UndoKeys;
class Shell;
class WindowStacking;
enum class MessageAnswer;
enum class MessageButtons;
enum class MessageIcon;

// What the editor needs from the system it runs on.
struct EditorEnvironment {
    ProgramLocation location;
    MessageService *messages = nullptr;
    Shell *shell = nullptr;
    WindowStacking *stacking = nullptr;
    EditorDialogsPort *dialogs = nullptr; // null: the real dialogs
    int twipp = 15;
    QSize screenPixels{1024, 768};
    QString userFolder; // the per-user configuration folder that keeps the first-use flag file
    // Where the help page lies when the program directory holds none (native folders, in order):
    // beside the program, then its installed place.
    QStringList helpFolders;
};

// Texts of the editor's own messages.
extern const char *const ScreenTooLowMessage;
extern const char *const HelpMissingMessage;
extern const char *const HelpNotShownMessage; // the page's path follows it
extern const char *const FirstUseTitle;
extern const char *const FirstUseMessage;
extern const char *const FirstUseFlagName;
extern const char *const FirstUseFlagLine;
extern const char *const EditorTitle; // "Lumora Programmer"

// lumopad: the menu being edited, the settings window and the preview, from start-up to the end.
class Editor : public QObject {
    Q_OBJECT
  public:
    explicit Editor(const EditorEnvironment &environment, QObject *parent = nullptr);
    ~Editor() override;

    // Start-up, once the program knows it is the only editor running. False: the program ends.
    // The leftovers of a save of the menu file that was cut short are removed first.
    bool start(const QString &commandLine);

    EditorDocument &document() { return *m_document; }
    FolderFiles &folder() { return m_folder; }
    SettingsWindow *settings() const { return m_settings.get(); }
    PreviewWindow *preview() const { return m_preview.get(); }
    EditorDialogsPort &dialogs() const { return *m_dialogs; }
    const EditorEnvironment &environment() const { return m_environment; }
    bool hasEnded() const { return m_ended; }

    // GoForIt3; the preview follows the document's change.
    void layOut();
    // The text area's text, set only when it differs from the text shown.
    void showText(const std::u16string &text);
    void showDefaultText();
    void playAnimation();
    void openHelp();
    // Exit and the close box: true when the program ends.
    bool requestExit();
    // The settings window and the preview shown again, in front, the settings window active.
    void bringForward();
    // The native path of the file the title names (the one last opened or saved).
    QString editedFilePath() const;

    MessageAnswer say(const QString &text, MessageButtons buttons, MessageIcon icon,
                      const QString &title = QString());
    void sayAll(const std::vector<std::u16string> &texts);

  signals:
    void ended();
    // A menu of another file was opened, or the menu was saved under another name.
    void editedFileChanged(const QString &path);

  private:
    // The settings window's controls and the preview from the document.
    void present();
    void presentPreview();
    void showSharpPictureNote();
    void documentChanged(const DocumentChange &change);
    bool screenHighEnough();
    void showWhereTheMenuIs();
    void connectUndo();
    QString helpPage() const;
    void firstUse();
    void placeSettingsWindow();
    QPoint previewPlaceTwips() const;
    void endProgram();

    EditorEnvironment m_environment;
    FolderFiles m_folder;
    QString m_sharpNoteFor; // the bitmap and picture the settings window's note is about
    std::unique_ptr<EditorDocument> m_document;
    std::unique_ptr<EditorDialogsPort> m_ownDialogs;
    EditorDialogsPort *m_dialogs = nullptr;
    std::unique_ptr<SettingsWindow> m_settings;
    std::unique_ptr<PreviewWindow> m_preview;
    std::unique_ptr<SettingsBinding> m_binding;
    std::unique_ptr<CanvasGestures> m_gestures;
    std::unique_ptr<NudgeControl> m_nudge;
    std::unique_ptr<UndoKeys> m_undoKeys;
    bool m_ended = false;
    bool m_following = false;              // the views follow the document's changes
    std::u16string m_presentedDefaultText; // of the menu file last shown
    std::u16string m_presentedMenuFile;
    std::u16string m_announcedFile; // the edited file last told by editedFileChanged
};

} // namespace lumora
