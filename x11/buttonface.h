#pragma once

#include "x11/menuscene.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace lumora::x11 {

// How a push button's face looks: Qt's Fusion style, as the Qt player's buttons show on a desktop
// without a theme of its own. They have no look of their own under the pointer: only a press
// changes the face.
enum class FaceState { Resting, Pressed };

// A dialog's default button (the one Enter presses) has a face of its own: Fusion tints it with
// the palette's highlight and frames it in the highlight's dark shade.
enum class FaceKind { Plain, Default };

// A face of one size and state, premultiplied: colour and coverage of each pixel, drawn once and
// laid over whatever lies beneath it.
struct ButtonFaceImage {
    Size size;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB, premultiplied
};

// The faces drawn so far, kept as Qt keeps its style's pixmaps: a hover repaints no rounded corner.
class ButtonFaces {
  public:
    const ButtonFaceImage &face(Size size, FaceState state, FaceKind kind = FaceKind::Plain)
    {
        return face(size, state, size, kind);
    }
    // The face of a button of `size` in the design on a scaled screen, where it is `shown` large:
    // drawn at its design size and stretched smoothly, so its frame and corners grow with it.
    const ButtonFaceImage &face(Size size, FaceState state, Size shown, FaceKind kind = FaceKind::Plain);

  private:
    std::map<std::tuple<int, int, int, int, int, int>, ButtonFaceImage> m_faces;
};

// Lays a face over the canvas with its top-left at `at`, only inside `clip`.
void DrawButtonFace(Picture &canvas, const Rect &clip, const ButtonFaceImage &face, Point at);

// The dotted focus mark inside a button's edges at `place`: black and white by turns.
void DrawFocusMark(Picture &canvas, const Rect &clip, const Rect &place);

} // namespace lumora::x11
