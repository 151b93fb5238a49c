/*
 * Supplies the behaviour of the wizard's sample buttons: the answer to each click, the placing of
 * three buttons for a chosen gap, and the choice of the longest caption. Only the click answers
 * keep state, a count that stops at twelve; the other two work from their arguments alone.
 */
#include "wizard/model/samplebuttons.h"

#include <QRandomGenerator>

#include <array>

namespace lumora::wizard {

namespace {

// The order matters: clicks walk through the list by index, and the last two entries are also the
// pool for later draws.
const std::array<const char *, 12> Messages{
    "Quit it.",
    "Don't do that. That button doesn't do anything.",
    "Now look, I warned you about this...",
    "You just can't stop can you?!?!?",
    "I think you're going to have to admit you have a problem...",
    "Ok, now, look, just what do you hope to achieve? Hmm?",
    "I TOLD you, this is just for a visual demonstration...",
    "Do you want to know a secret? Is that it? Well...",
    "... I don't have any... so there.",
    "Give it up, you're making the button sore.",
    "No, I'm not playing anymore, you are an odd child.",
    "Go on then, get on with it...",
};

constexpr double OddChildShare = 0.66;

} // namespace

SampleButtonMessages::SampleButtonMessages(std::function<double()> draw) : m_draw(std::move(draw)) {}

SampleButtonMessages::SampleButtonMessages()
    : SampleButtonMessages([] { return QRandomGenerator::global()->generateDouble(); })
{
}

QString SampleButtonMessages::click()
{
    ++m_count;
    if (m_count <= int(Messages.size())) {
        return QString::fromLatin1(Messages[std::size_t(m_count - 1)]);
    }
    // The count stays at twelve, so every later click draws again.
    --m_count;
    // A draw below 0.66 picks the eleventh message, anything else the twelfth.
    return QString::fromLatin1(m_draw() < OddChildShare ? Messages[10] : Messages[11]);
}

GapSample ArrangeGapSample(bool vertical, int gapPixels, int twipp)
{
    constexpr Rect First{240, 2400, 855, 315};
    constexpr Rect Panel{120, 2280, 3855, 2055};
    // The gap is given in pixels but the rectangles are in twips: 5 pixels at 15 twips each make
    // 75.
    const int gap = gapPixels * twipp;
    GapSample sample;
    sample.buttons[0] = First;
    for (std::size_t i = 1; i < sample.buttons.size(); ++i) {
        // Each button starts from the one before it, so gaps add up. In a column with a gap of 75
        // the tops are 2400, 2790 and 3180.
        Rect next = sample.buttons[i - 1];
        if (vertical) {
            next.top += next.height + gap;
        } else {
            next.left += next.width + gap;
        }
        sample.buttons[i] = next;
    }
    for (std::size_t i = 1; i < sample.buttons.size(); ++i) {
        // The panel ends at 2280 + 2055 = 4335. With a gap of 600 the third button of a column
        // would end at 4230 + 315 = 4545, so it is hidden.
        const Rect &button = sample.buttons[i];
        sample.shown[i] = vertical ? button.top + button.height <= Panel.top + Panel.height
                                   : i == 1 || button.left + button.width <= Panel.left + Panel.width;
    }
    return sample;
}

QString LongestCaption(const QStringList &captions)
{
    QString longest;
    for (const QString &caption : captions) {
        // The strict comparison keeps the first of equally long captions.
        if (caption.size() > longest.size()) {
            longest = caption;
        }
    }
    return longest;
}

} // namespace lumora::wizard
