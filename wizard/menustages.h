#pragma once

#include "authoring/drivemapping.h"
#include "wizard/lazystages.h"
#include "wizard/stagepage.h"
#include "wizard/twipsplacement.h"

#include <QObject>
#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lumora {
class MessageService;
}

namespace lumora::wizard {

class FolderPicker;
class NotePanel;

// The stages that ask about the menu as a whole: the welcome, the background bitmap with its
// linked drive, directory and file lists, the place on the screen, the caption. The answers stay
// in the controls, where Finish reads them.
class MenuStages : public QObject, public StagePage {
    Q_OBJECT
  public:
    static constexpr int PlaceCount = 5;
    // The group's stages, numbered as the wizard's first four.
    enum Stage { Welcome, Background, Location, Caption };

    MenuStages(const std::array<QGroupBox *, 4> &panels, const TwipsPlacement &place, DriveMapping &drives,
               MessageService &messages);

    // The panel of a stage, its controls built with their start values: the welcome stage names
    // the medium's root; the background stage's lists start at the program directory with the
    // name box emptied, then the preselection; the place is the middle of the screen.
    QGroupBox *panel(Stage stage) const { return m_stages.need(stage); }

    // Next refuses a name or caption the menu file cannot store.
    QString validate(const StageMachine &answers) const override;

    NotePanel *welcomeNote() const;
    // The answers, as Finish reads them.
    QString backgroundDirectory() const; // DOS form
    QString backgroundNativeDirectory() const;
    QString backgroundName() const;
    int displayPos() const;
    QString menuCaption() const;

    // The linked lists, as the user works them.
    void chooseDrive(const QString &drive);
    void openDirectory(const QString &dosDirectory);
    // A path typed or pasted into the line above the lists: the lists move to its folder, and a
    // file's name goes into the name box.
    void enterPath(const QString &typed);

    // The author's choice of the medium's root (native), from the welcome stage; false, with a
    // message, for a folder that is not above the program directory.
    bool chooseMediumRoot(const QString &nativeRoot);

    static QString PlaceName(int index);

  private:
    void build(int stage, QGroupBox *panel);
    void buildWelcome(QGroupBox *panel);
    void buildBackground(QGroupBox *panel);
    void buildLocation(QGroupBox *panel);
    void buildCaption(QGroupBox *panel);
    void prepareBackground();
    void showMediumRoot();
    void askMediumRoot();

    TwipsPlacement m_place;
    DriveMapping &m_drives;
    MessageService &m_messages;
    LazyStages m_stages;
    FolderPicker *m_picker = nullptr; // the background stage's lists
    NotePanel *m_welcomeNote = nullptr;
    QLabel *m_rootText = nullptr;
    QLineEdit *m_root = nullptr;
    std::array<QRadioButton *, PlaceCount> m_places{};
    QLabel *m_placeLabel = nullptr;
    QLineEdit *m_caption = nullptr;
};

} // namespace lumora::wizard
