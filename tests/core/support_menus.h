#pragma once

// The menus that the fixtures under tests/data/menufile hold, and ways to read and vary them.

#include "core/menudefinition.h"
#include "core/menureader.h"
#include "tests/core/support_fixturemenus.h"

#include <doctest/doctest.h>

#include <string>
#include <utility>
#include <vector>

namespace lumora {

std::string Fixture(const std::string &name); // the bytes of a file of tests/data/menufile
MenuDefinition Previous(); // the state a read starts from: every value differs from the fixtures'

template <typename Change> MenuDefinition With(MenuDefinition menu, Change change)
{
    change(menu);
    return menu;
}

using Lines = std::vector<std::string>;
Lines EditorLines(); // the editor fixture's 25 setting lines and 15 button lines, without line ends
Lines Replaced(Lines lines, const std::vector<std::pair<int, std::string>> &byLineNumber);
Lines Slice(const Lines &lines, std::size_t from, std::size_t count = std::string::npos);
Lines operator+(Lines a, const Lines &b);
std::string Joined(const Lines &lines, const std::string &tail = "\r\n");
Lines ButtonRecords(int count);

MenuDefinition Read(const std::string &bytes, LineBreak lineBreak = LineBreak::CrLf,
                    ReadReport *report = nullptr);

} // namespace lumora

namespace doctest {

template <> struct StringMaker<lumora::MenuDefinition> {
    static String convert(const lumora::MenuDefinition &menu);
};

} // namespace doctest
