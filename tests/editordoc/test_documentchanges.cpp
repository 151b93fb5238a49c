// The document tells what changed, and keeps Dirty itself: each change's kind and the flag after it.
#include "editor/document/editordocument.h"
#include "editor/document/editorlayout.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace lumora;

namespace {

// One change made to a new document and what must follow: a single signal with exactly these kinds
// and buttons, and this state of the dirty flag.
struct Row {
    const char *name;
    std::function<void(EditorDocument &)> change;
    // A bit mask compared as a whole, so a kind too many fails as well as one missing.
    unsigned kinds;
    int button; // the one button named, -1 none, 99 all
    // False in several rows because the setter leaves the marking to its caller, as the names in
    // brackets say.
    bool dirty;
};

constexpr unsigned Settings = DocumentChange::Settings, File = DocumentChange::File,
                   Buttons = DocumentChange::Button, TextArea = DocumentChange::TextArea,
                   MinExit = DocumentChange::MinExit, Picture = DocumentChange::Picture;

const Row Rows[] = {
    {"the file name box", [](EditorDocument &d) { d.setFileName(u"lumo_02.ini"); }, File, -1, false},
    {"the menu file to read", [](EditorDocument &d) { d.setMenuFile(u"lumo_02.ini"); }, File, -1, false},
    {"a scroll bar (the layout marks it)", [](EditorDocument &d) { d.setGap(7); }, Settings, -1, false},
    {"a new caption", [](EditorDocument &d) { d.setCaption(u"New"); }, Settings, -1, true},
    {"the same caption", [](EditorDocument &d) { d.setCaption(d.caption()); }, Settings, -1, false},
    {"an animation chosen", [](EditorDocument &d) { d.chooseAnimation(3); }, Settings, -1, true},
    {"a button's entry (its click marked it)", [](EditorDocument &d) { d.setButton(3, {u"Go"}); }, Buttons, 3,
     false},
    {"a button's place",
     [](EditorDocument &d) {
         d.setButtonPlace(2, {30, 45});
     },
     Buttons, 2, false},
    {"a drag of the shown buttons",
     [](EditorDocument &d) {
         // The change names the complete set of buttons, hence 99 in this row.
         d.moveShownButtons({15, 15});
     },
     Buttons, 99, false},
    {"a click on a button", [](EditorDocument &d) { d.noteButtonClick(); }, Settings, -1, true},
    {"a press on a handle", [](EditorDocument &d) { d.noteHandlePress(); }, Settings, -1, true},
    {"the text area moved",
     [](EditorDocument &d) {
         d.setTextArea({15, 15, 900, 600});
     },
     TextArea, -1, true},
    {"the text area selected", [](EditorDocument &d) { d.setTextAreaSelected(true); }, TextArea, -1, false},
    {"the format dialog's OK, nothing new",
     [](EditorDocument &d) { d.applyTextLook(d.textFormat(), d.defaultText()); }, TextArea, -1, false},
    {"the control moved",
     [](EditorDocument &d) {
         d.setMinExit({150, 150});
     },
     MinExit, -1, true},
    {"the picture to reload", [](EditorDocument &d) { d.setNoImage(true); }, Picture, -1, false},
    {"a new caption while a menu is read",
     [](EditorDocument &d) {
         // The batch holds changes back until it goes out of scope at the end of this lambda, so
         // both setters arrive as one signal with their kinds joined. The loading flag keeps the
         // document clean, although the same setters mark it in the rows above.
         const EditorDocument::ChangeBatch batch(d);
         d.setLoadingMenu(true);
         d.setCaption(u"Read");
         d.setMinExit({150, 150});
     },
     Settings | MinExit, -1, false},
};

} // namespace

class TestDocumentChanges : public QObject {
    Q_OBJECT
  private slots:
    void eachChangeSaysItsKind_data();
    void eachChangeSaysItsKind();
    void aLayoutIsOneChangeOfEverythingItPlaces();
};

void TestDocumentChanges::eachChangeSaysItsKind_data()
{
    // Only the index travels through the test data; the row with its function is looked up in the
    // table.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(Rows)); ++i)
        QTest::newRow(Rows[i].name) << i;
}

void TestDocumentChanges::eachChangeSaysItsKind()
{
    QFETCH(int, row);
    const Row &r = Rows[row];
    EditorDocument doc(15);
    // Attached after construction, so nothing the constructor does is counted.
    QSignalSpy spy(&doc, &EditorDocument::changed);
    r.change(doc);
    // Holds for setting the same caption too: it sends its signal, but does not mark the document.
    QCOMPARE(spy.count(), 1);
    const auto change = spy.first().first().value<DocumentChange>();
    QCOMPARE(change.kinds, r.kinds);
    // For a single button exactly one bit may be set: button 3 gives 1 << 3, which is 8.
    if (r.button == 99)
        QVERIFY(change.buttons.all());
    else if (r.button >= 0)
        QCOMPARE(change.buttons.to_ulong(), 1ul << r.button);
    else
        QVERIFY(change.buttons.none());
    QCOMPARE(doc.dirty(), r.dirty);
}

void TestDocumentChanges::aLayoutIsOneChangeOfEverythingItPlaces()
{
    EditorDocument doc(15);
    // Set before the spy is attached, or its own signal would be counted with the layout's.
    doc.setButtonCount(3);
    QSignalSpy spy(&doc, &EditorDocument::changed);
    LayOut(doc);
    // The layout places several things, yet listeners must hear of them once, when all are in
    // place.
    QCOMPARE(spy.count(), 1);
    const auto change = spy.first().first().value<DocumentChange>();
    QVERIFY(change.has(DocumentChange::Button));
    QVERIFY(change.has(DocumentChange::Settings));
    // The first and the last of the three buttons.
    QVERIFY(change.buttons.test(0) && change.buttons.test(2));
    QVERIFY(doc.dirty()); // every layout run marks the menu as changed
}

QTEST_MAIN(TestDocumentChanges)
#include "test_documentchanges.moc"
