/*
 * Teaches doctest to print the core's types, through StringMaker specialisations that a failed
 * check picks by type. The optional and vector forms hand each element to its own StringMaker, so
 * nested types print as well. A test must include this before its first check on such a type.
 */
#pragma once

// How the core's values appear in a failed check: UTF-16 text as UTF-8, optionals, points, moves.

#include "core/entryanimation.h"
#include "core/geometry.h"
#include "core/minexitcontrol.h"
#include "core/utf8text.h"

#include <doctest/doctest.h>

#include <optional>
#include <string>
#include <vector>

namespace lumora {

std::string Escaped(const std::string &bytes); // control and high bytes as \xNN, for byte strings

} // namespace lumora

namespace doctest {

template <> struct StringMaker<std::u16string> {
    // doctest's String copies the characters, so the temporary std::string behind c_str() may end
    // with the statement. The converters below rely on the same.
    static String convert(const std::u16string &text) { return ("u\"" + lumora::Utf8(text) + "\"").c_str(); }
};

template <typename T> struct StringMaker<std::optional<T>> {
    static String convert(const std::optional<T> &value)
    {
        return value ? StringMaker<T>::convert(*value) : String("nullopt");
    }
};

template <typename T> struct StringMaker<std::vector<T>> {
    static String convert(const std::vector<T> &values)
    {
        String text = "{";
        // The separator goes before each element but the first: two points print as {(1, 2), (3,
        // 4)}, and an empty vector as {}.
        for (std::size_t i = 0; i < values.size(); ++i)
            text += (i ? ", " : "") + StringMaker<T>::convert(values[i]);
        return text + "}";
    }
};

template <> struct StringMaker<lumora::Point> {
    static String convert(lumora::Point p)
    {
        return ("(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")").c_str();
    }
};

template <> struct StringMaker<lumora::Size> {
    static String convert(lumora::Size s)
    {
        return (std::to_string(s.width) + " x " + std::to_string(s.height)).c_str();
    }
};

template <> struct StringMaker<lumora::ButtonMove> {
    static String convert(const lumora::ButtonMove &m)
    {
        return ("{step " + std::to_string(m.step) + ", button " + std::to_string(m.button) + ", " +
                std::to_string(m.left) + ", " + std::to_string(m.top) + "}")
            .c_str();
    }
};

// Built from the Point converter, as in "(1, 2)-(3, 4) colour 0 width 1".
template <> struct StringMaker<lumora::ControlLine> {
    static String convert(const lumora::ControlLine &l)
    {
        return StringMaker<lumora::Point>::convert(l.from) + "-" + StringMaker<lumora::Point>::convert(l.to) +
               (" colour " + std::to_string(int(l.colour)) + " width " + std::to_string(l.width)).c_str();
    }
};

} // namespace doctest
