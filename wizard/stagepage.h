#pragma once

#include "wizard/model/stagemachine.h"

#include <QString>

namespace lumora::wizard {

// What the window asks of a group of stages it shows: the menu stages, the button loop's stages,
// the appearance stages, the last stage. A page is entered when a move shows one of its stages
// after another page's, or another button's in the loop, and left when a move takes it away; in
// between its controls hold its answers.
class StagePage {
  public:
    virtual ~StagePage() = default;

    // The page comes into view on the machine's stage: its controls show the answers it holds.
    virtual void enter(const StageMachine &) {}
    // What Next refuses on the machine's stage: the message, or empty to go on.
    virtual QString validate(const StageMachine &) const { return {}; }
    // A move, forward or back, takes the page out of view: its answers go to the machine.
    virtual void leave(StageMachine &) {}
};

} // namespace lumora::wizard
