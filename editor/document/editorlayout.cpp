/*
 * Works out places and sizes on the preview from the document's settings and stores them back in
 * the document. A run takes the picture first, because the window's size comes from it and the
 * window's place is then computed from that size. The buttons and the text area are set in the
 * same run. The document's noImage flag links the steps: a new bitmap name raises it to force a
 * load, and taking the picture lowers it.
 */
#include "editor/document/editorlayout.h"

#include "core/layout.h"
#include "core/programfolder.h"
#include "editor/document/editordocument.h"

namespace lumora {

const char16_t *const ReadjustedMessage =
    u"The Buttons appeared to be placed off the form,\rand so have been readjusted to appear on the form";

namespace {

enum class PictureStep { Go, Stop };

// The background: loaded when it must be, the window sized to it; a bitmap that has gone while
// a picture is shown hides the buttons and ends the run.
PictureStep TakePicture(EditorDocument &document, LayoutRun &run)
{
    ProgramFolder *folder = document.folder();
    const bool present = folder && folder->exists(document.bitmap());
    if (present && document.noImage()) {
        if (const std::optional<Size> pixels = folder->loadPicture(document.bitmap())) {
            const int twipp = document.twipp();
            document.setWindowSize({pixels->width * twipp, pixels->height * twipp});
            run.pictureLoaded = true;
        }
        // Lowered even when the load gave no picture, so a file that cannot be decoded is not
        // tried again at every layout; the window then keeps its size.
        document.setNoImage(false);
    } else if (!present && !document.noImage()) {
        // This stops one run only: with noImage raised, the next run goes on without a picture and
        // shows the buttons again.
        document.setShownButtons(0);
        document.setNoImage(true);
        run.buttonsHidden = true;
        return PictureStep::Stop;
    }
    return PictureStep::Go;
}

void PlaceButtons(EditorDocument &document)
{
    const int twipp = document.twipp();
    const Size size{document.buttonWidth() * twipp, document.buttonHeight() * twipp};
    document.setButtonSize(size);
    // Button 0's place is the anchor, so the whole row or column follows it. At 15 twips a pixel,
    // a 100 by 25 button is 1500 by 375 twips and a gap of 5 is 75.
    const std::vector<Point> places = ColumnOrRow(document.buttonPlace(0), size, document.gap() * twipp,
                                                  document.alignVal(), document.buttonCount());
    for (int i = 0; i < int(places.size()); ++i) {
        document.setButtonPlace(i, places[i]);
        document.setTarget(i, places[i]);
    }
    document.setShownButtons(int(places.size()));
}

} // namespace

LayoutRun LayOut(EditorDocument &document)
{
    LayoutRun run;
    if (document.loadingMenu()) {
        return run;
    }
    run.ran = true;
    // Also covers the early return below: hiding the buttons is still announced when the batch
    // ends.
    const EditorDocument::ChangeBatch batch(document);
    if (TakePicture(document, run) == PictureStep::Stop) {
        return run;
    }
    PlaceButtons(document);
    document.setWindowPlace(WindowPlace(document.displayPos(), document.screen(), document.windowSize()));
    document.markDirty();
    document.setTextArea(document.textArea());
    return run;
}

LayoutRun BitmapNameChanged(EditorDocument &document, const std::u16string &name)
{
    document.setBitmap(name);
    const ProgramFolder *folder = document.folder();
    if (!folder || !folder->exists(name)) {
        return {};
    }
    // Without this, a picture already shown would stay, since TakePicture loads only while noImage
    // is set.
    document.setNoImage(true);
    return LayOut(document);
}

bool ReadjustOffFormButtons(EditorDocument &document)
{
    const EditorDocument::ChangeBatch batch(document);
    const Point first = document.buttonPlace(0);
    const Readjusted pulled = ReadjustOffFormButtons(first.x, first.y, document.windowSize());
    if (pulled.moved) {
        document.setButtonPlace(0, {RoundHalfEven(pulled.left), RoundHalfEven(pulled.top)});
    }
    return pulled.moved;
}

} // namespace lumora
