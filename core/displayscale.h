#pragma once

#include "core/geometry.h"

namespace lumora {

// A menu is designed in pixels of a 96-dpi screen, 15 twips each, whatever screen shows it: the
// file's numbers keep their meaning. A screen of another dpi shows each design pixel as dpi / 96
// of its own, so the whole menu, its window and every part of it, grows by that factor.
constexpr int DesignDpi = 96;
constexpr int DesignTwipp = 15;

class DisplayScale {
  public:
    explicit DisplayScale(int dpi = DesignDpi) : m_dpi(dpi > 0 ? dpi : DesignDpi) {}

    int dpi() const { return m_dpi; }
    double factor() const { return double(m_dpi) / DesignDpi; }
    bool isDesign() const { return m_dpi == DesignDpi; }

    // A design pixel's edge on the screen, rounded to the nearest (halves up). Rectangles are
    // scaled by their edges, so parts that touch in the design still touch on the screen.
    int toDevice(int designPixels) const;
    Size toDevice(Size design) const;
    Rect toDevice(const Rect &design) const;
    // The design pixel that holds a device pixel: the inverse of toDevice's edges.
    int toDesign(int devicePixels) const;

    // Twips of the menu (15 to the design pixel) and device pixels.
    int twipsToDevice(int twips) const;
    int deviceToTwips(int devicePixels) const;

  private:
    int m_dpi;
};

} // namespace lumora
