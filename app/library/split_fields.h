#pragma once
// The TAB-separated field splitter shared by the place file loader.
#include <array>
#include <string>
#include <string_view>

namespace tv {

// Ten slots, numbered 1 to 10 (index 0 unused), written by SplitFields.
struct LineFields {
    std::array<std::string, 11> slot;
    const std::string& operator[](int k) const { return slot.at(k); }
};

// Splits a copy of line into n fields (1 ≤ n ≤ 10) and writes them to slots
// 1..n: leading blanks (not TABs) are dropped, each field runs to the next TAB,
// a missing field is empty, whatever follows field n is discarded.
void SplitFields(std::string_view line, int n, LineFields& fields);

} // namespace tv
