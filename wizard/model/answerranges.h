#pragma once

namespace lumora::wizard {

// What an answer may be and what the stage shows before it is touched; the appearance stages and
// `lumotool make` both read them here so the two never disagree.
struct AnswerRange {
    int low;
    int high;
    int start;
};

inline constexpr AnswerRange DisplayPosRange{0, 4, 0};
inline constexpr AnswerRange GapRange{0, 100, 0};
inline constexpr AnswerRange WidthRange{20, 220, 57};
inline constexpr AnswerRange HeightRange{15, 100, 21};
inline constexpr AnswerRange FontSizeRange{4, 72, 10};
inline constexpr AnswerRange ColourRange{0, 255, 0};

} // namespace lumora::wizard
