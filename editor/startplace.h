#pragma once

#include "platform/authoringdirectory.h"

#include <QString>

#include <functional>
#include <optional>

namespace lumora {

// Where the editor starts: its program directory, and what names the menu file there (the
// command line as EditorMenuName reads it; empty: lumorun.ini).
struct EditorStartPlace {
    QString programDirectory;
    QString menuArgument;

    bool operator==(const EditorStartPlace &) const = default;
};

// The place a command line gives: a folder named is the program directory with lumorun.ini,
// else the authoring programs' rule (authoringdirectory.h) with the line as the menu's name.
EditorStartPlace StartPlaceOf(const QString &commandLine, const AuthoringPlaces &places);

// Started from a desktop's menu: no menu named and nothing else that gives the folder, so the
// rule falls back on the current folder, which is the home folder and no medium's.
bool StartedFromDesktop(const QString &commandLine, const AuthoringPlaces &places, const QString &home);

// The place to start in. Started from the desktop it asks first (`askForMenu`: a menu file or a
// folder, nullopt when cancelled) rather than work in the home folder; nullopt: the program ends.
using MenuAsker = std::function<std::optional<QString>(const QString &folder)>;
std::optional<EditorStartPlace> ChooseStartPlace(const QString &commandLine, const AuthoringPlaces &places,
                                                 const QString &home, const MenuAsker &askForMenu);

} // namespace lumora
