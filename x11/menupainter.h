#pragma once

#include "x11/menuscene.h"

#include <memory>
#include <string>
#include <vector>

namespace lumora::x11 {

class FontFaces; // the fonts fontconfig finds, opened with FreeType
class ButtonFaces;

// Draws a MenuScene into a picture of the window's size, as the Qt player draws the same menu:
// the background (black where it has none), the minimise/exit control, the text area and the
// buttons in front. Text is drawn with FreeType in the face fontconfig gives for the menu's font.
class MenuPainter {
  public:
    MenuPainter();
    ~MenuPainter();
    MenuPainter(const MenuPainter &) = delete;
    MenuPainter &operator=(const MenuPainter &) = delete;

    void paint(const MenuScene &scene, Picture &canvas);
    // The text area's text as it breaks into lines at the area's width.
    std::vector<std::u16string> textLines(const MenuScene &scene);

    FontFaces &fonts() { return *m_fonts; }
    ButtonFaces &faces() { return *m_faces; }

  private:
    void paintButton(const SceneButton &button, Picture &canvas, const DisplayScale &scale);
    void paintText(const MenuScene &scene, Picture &canvas);

    std::unique_ptr<FontFaces> m_fonts;
    std::unique_ptr<ButtonFaces> m_faces; // the buttons' faces drawn so far
};

} // namespace lumora::x11
