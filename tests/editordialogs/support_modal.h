#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace lumora::test {

// Runs `act` on the next modal window that opens (a dialog's exec() waits for it), and fails
// the test when none opens within a few seconds. Returns at once.
void WhenModalShows(std::function<void(QWidget &)> act);

// A child widget by objectName; the test fails when there is none.
QWidget &ChildNamed(QWidget &parent, const QString &name);
void ClickChild(QWidget &parent, const QString &name);

} // namespace lumora::test
