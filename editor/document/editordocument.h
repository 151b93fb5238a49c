#pragma once

#include "core/geometry.h"
#include "core/menudefinition.h"
#include "editor/document/documentchange.h"

#include <QObject>
#include <QUndoStack>

#include <array>
#include <optional>
#include <string>

namespace lumora {

class ProgramFolder;

// The text area's look before a menu is read: Arial 9 points, black.
TextLook StartLook();

// The menu being edited: one MenuDefinition (the settings window's values, the text area's look
// and default text, the per-button tables with each description's CR LF line breaks), plus what
// only the editor has: the places the layout and the gestures give (twips), the targets, the
// selections and the editor's flags. Widgets show it and send it the author's changes; the
// layout, Save, the tests and lumotool work on it without a screen.
//
// The settings' setters take the value of their control and refuse one outside its range, so
// a control keeps its value then. Setting a value does not lay out: the caller runs the layout
// (editorlayout.h) where the settings window does. changed() follows every change and says what
// changed; the views follow it, nobody repaints by hand.
//
// The author's changes are steps on the document's undo stack (editorcommands.h pushes them).
// Dirty is the stack's "not clean": Save marks the stack clean, a read empties it. Beside the
// steps, a layout run, an animation chosen, a click on a button, a handle pressed, and a new
// caption, text look, text area or control place made outside a step mark the menu as changed
// (unless a menu is being read); such a mark lasts until the next undo, redo, save or read,
// since the stack's state then tells all that differs from the file. The file name box, the
// selection, a button's entry (the click that opened its dialog marked it) and bringing buttons
// from beyond the bitmap home do not mark it.
class EditorDocument : public QObject {
    Q_OBJECT
  public:
    static constexpr int MinButtonCount = 1;
    static constexpr int MaxButtonCount = MaxButtons;
    static constexpr int MinGap = 0;
    static constexpr int MaxGap = 100;
    static constexpr int MinButtonWidth = 20;
    static constexpr int MaxButtonWidth = 500;
    static constexpr int MinButtonHeight = 15;
    static constexpr int MaxButtonHeight = 100;
    static constexpr int PlaceOptions = 5;      // "Where?": 0 centre, 1..4 the corners
    static constexpr int AnimationEntries = 15; // the animation list

    // The start values of the settings window and the preview. `twipp` is twips per pixel.
    explicit EditorDocument(int twipp = 15, QObject *parent = nullptr);
    ~EditorDocument() override;

    int twipp() const { return m_twipp; }

    // The program directory, for the file tests of the layout and the reader; null: no file is
    // ever present. Not owned.
    void setFolder(ProgramFolder *folder) { m_folder = folder; }
    ProgramFolder *folder() const { return m_folder; }

    // The menu file to read (INIFile) and the name to save under (the file name box).
    const std::u16string &menuFile() const { return m_menuFile; }
    void setMenuFile(const std::u16string &name);
    // The file last opened or saved, that the title names: the menu file until a read finds it
    // or a save writes another.
    const std::u16string &editedFile() const { return m_editedFile; }
    void setEditedFile(const std::u16string &name);
    const std::u16string &fileName() const { return m_fileName; }
    void setFileName(const std::u16string &name);
    bool useDefault() const { return m_useDefault; } // "Default": save as lumorun.ini
    void setUseDefault(bool on);

    // Scroll bars, in pixels. False (and no change) when the value is outside the range.
    int buttonCount() const { return m_buttonCount; }
    bool setButtonCount(int count);
    int gap() const { return m_menu.buttonGap; }
    bool setGap(int pixels);
    int buttonWidth() const { return m_menu.buttonWide; }
    bool setButtonWidth(int pixels);
    int buttonHeight() const { return m_menu.buttonHigh; }
    bool setButtonHeight(int pixels);

    // The bitmap box's text. Only the text: the picture follows through BitmapNameChanged.
    const std::u16string &bitmap() const { return m_menu.bitmap; }
    void setBitmap(const std::u16string &name);
    const std::u16string &caption() const { return m_menu.caption; } // the preview's caption
    void setCaption(const std::u16string &caption);

    // "Where?": the selected option 0..4; another value selects nothing new (false).
    int displayPos() const { return m_menu.displayPos; }
    bool setDisplayPos(int option);

    // Orientation: AlignVal as held and the option shown (nullopt: neither is selected).
    int alignVal() const { return m_menu.alignVal; }
    std::optional<int> alignOption() const { return m_alignOption; }
    void chooseAlign(int option);                           // a click on "Vertical" (0) or "Horizontal" (1)
    void setAlignFromMenu(int alignVal);                    // as read: the option follows (0 or not)
    void setAlign(int alignVal, std::optional<int> option); // both as held before (an undo)

    // The animation list: the selected index, nullopt when none. Choosing an entry sets Animr
    // and LoadOrd and marks the menu as changed; an index outside the list changes nothing.
    std::optional<int> animation() const { return m_animation; }
    bool chooseAnimation(int index);
    // The entry as held before (an undo): nullopt selects none, with Animr and LoadOrd at 0.
    void setAnimation(std::optional<int> index);
    int animr() const { return m_animr; }
    int loadOrd() const { return m_loadOrd; }

    // The text area: its default text (CR LF line breaks), font and colour, and its edges.
    const std::u16string &defaultText() const { return m_menu.defText; }
    void setDefaultText(const std::u16string &text);
    const TextLook &textFormat() const { return m_menu.look; }
    void setTextFormat(const TextLook &format);
    // The text format dialog's OK: its font, colour and default text; the same look and text
    // mark nothing.
    void applyTextLook(const TextLook &format, const std::u16string &defaultText);
    const TextEdges &textArea() const { return m_textArea; }
    // Sets the edges and places the text area on them (TextSize): a rectangle of negative width
    // or height cannot be applied, so the shown rectangle stays where it was.
    void setTextArea(const TextEdges &edges);
    Rect shownTextArea() const { return m_shownTextArea; }
    bool textAreaSelected() const { return m_textAreaSelected; }
    void setTextAreaSelected(bool selected);

    // The minimise/exit control's place (MNX1, MNY1), twips.
    Point minExit() const { return m_minExit; }
    void setMinExit(Point twips);

    // The menu as its file holds it, but for what the editor keeps its own way: its places, the
    // text area and the animation (below), and all twenty button tables, of which the first
    // buttonCount are the menu's. Save starts from it (editorsave.h).
    const MenuDefinition &menu() const { return m_menu; }

    // Per-button tables, indices 0..19; the caption is the preview button's.
    const MenuButton &button(int index) const;
    void setButton(int index, const MenuButton &entry);
    // Each button's place (twips) on the preview, its size, and whether it is shown.
    Point buttonPlace(int index) const;
    void setButtonPlace(int index, Point twips);
    void moveShownButtons(Point offsetTwips); // every shown button by the same offset
    Size buttonSize() const { return m_buttonSize; }
    void setButtonSize(Size twips);
    int shownButtons() const { return m_shownButtons; } // buttons 0..shownButtons-1 are visible
    void setShownButtons(int count);
    // TargetLeft/TargetTop: where each button comes to rest, from the last layout.
    Point target(int index) const;
    void setTarget(int index, Point twips);

    // The preview window and the screen, twips.
    Size windowSize() const { return m_windowSize; }
    void setWindowSize(Size twips);
    Point windowPlace() const { return m_windowPlace; }
    void setWindowPlace(Point twips);
    Size screen() const { return m_screen; }
    void setScreen(Size twips);

    // A left click on a preview button and a press on a sizing handle mark the menu as changed,
    // whatever they go on to do.
    void noteButtonClick();
    void noteHandlePress();

    // Flags.
    bool dirty() const { return m_marked || !m_undo.isClean(); }
    void markDirty();
    void clearDirty(); // the menu as it stands is the one on disk (a save)

    // The author's steps. Undo and redo apply the step before or after the stack's place; a
    // step is pushed by editorcommands.h. clearHistory() empties the stack (a read, Open).
    const QUndoStack &undoStack() const { return m_undo; }
    void push(QUndoCommand *step);
    void undo();
    void redo();
    void clearHistory();
    // A new number for the steps of one gesture (a drag, a held nudge, a held scroll bar, the
    // typing in one box): steps of the same gesture merge into one. 0 never merges.
    int startGesture() { return ++m_lastGesture; }

    // While it lives, a step is being applied: the marks that its changes would make are the
    // stack's own.
    class Applying {
      public:
        explicit Applying(EditorDocument &document) : m_document(document) { ++m_document.m_applying; }
        ~Applying() { --m_document.m_applying; }
        Applying(const Applying &) = delete;
        Applying &operator=(const Applying &) = delete;

      private:
        EditorDocument &m_document;
    };
    bool loadingMenu() const { return m_loadingMenu; }
    void setLoadingMenu(bool loading);
    bool noImage() const { return m_noImage; } // the picture must be (re)loaded
    void setNoImage(bool noImage);

    // Puts every per-button entry back to empty and every caption to "(Untitled)", as a read
    // does before it takes the file's buttons.
    void clearButtons();

    // Holds changed() back while it lives and sends it once at its end when anything changed:
    // a layout or a read is one change to the preview, not sixty.
    class ChangeBatch {
      public:
        explicit ChangeBatch(EditorDocument &document);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch &) = delete;
        ChangeBatch &operator=(const ChangeBatch &) = delete;

      private:
        EditorDocument &m_document;
    };

  signals:
    void changed(const lumora::DocumentChange &change);

  private:
    void notify(const DocumentChange &change);
    void contentChanged(bool differs);
    void mark(); // Dirty, unless a step is being applied
    // A setting of the settings window set to `value` when it lies in low..high.
    bool setRanged(int &setting, int value, int low, int high);

    int m_batchDepth = 0;
    bool m_changePending = false;
    DocumentChange m_pending;

    int m_twipp = 15;
    ProgramFolder *m_folder = nullptr;
    std::u16string m_menuFile;
    std::u16string m_fileName;
    std::u16string m_editedFile;
    bool m_useDefault = false;
    int m_buttonCount = 1;
    // See menu(). Its bTop, bLeft, mnx1, mny1, textArea and animation stay at their defaults:
    // Save works them out from the places and the selection below.
    MenuDefinition m_menu;
    std::optional<int> m_alignOption;
    std::optional<int> m_animation;
    int m_animr = 0;
    int m_loadOrd = 0;
    TextEdges m_textArea;
    Rect m_shownTextArea;
    bool m_textAreaSelected = false;
    Point m_minExit;
    std::array<Point, MaxButtons> m_places{};
    std::array<Point, MaxButtons> m_targets{};
    Size m_buttonSize;
    int m_shownButtons = 1;
    Size m_windowSize;
    Point m_windowPlace;
    Size m_screen;
    QUndoStack m_undo;
    int m_applying = 0;
    int m_lastGesture = 0;
    bool m_marked = false; // changed outside a step since the last undo, redo, save or read
    bool m_loadingMenu = false;
    bool m_noImage = true;
};

} // namespace lumora
