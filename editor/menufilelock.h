#pragma once

#include "platform/showrequest.h"

#include <QString>

#include <functional>
#include <memory>

namespace lumora {

class SingleInstance;

// One editor per menu file: the lock of the file being edited, kept while the editor edits it,
// and the channel on which a later start on the same file asks this editor to show itself.
class MenuFileLock {
  public:
    // `display`: this editor's (DisplayIdentity); a later start there runs `show`.
    MenuFileLock(const QString &display, std::function<void()> show);
    ~MenuFileLock();
    MenuFileLock(const MenuFileLock &) = delete;
    MenuFileLock &operator=(const MenuFileLock &) = delete;

    // Takes the lock of the menu file at `path` in place of the one held. False when another
    // editor holds it: the lock held stays.
    bool take(const QString &path);

    // A later start's side, on `display`: asks the editor that holds the lock of `path` to show
    // its windows there.
    static ShowAnswer askHolderToShow(const QString &path, const QString &display, int timeoutMs);

  private:
    QString m_display;
    std::function<void()> m_show;
    // The listener goes before the lock: no other editor may bind the channel while it is ours.
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<ShowRequestListener> m_listener;
};

} // namespace lumora
