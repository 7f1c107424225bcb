#pragma once
// The blind-map places: UK places from slot 1, USA places from slot 101.
#include "app/library/split_fields.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

class ContentLibrary;

struct Place {
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::string note;
    bool operator==(const Place&) const = default;
};

// 200 slots numbered 1 to 200 (index 0 unused).
struct PlaceTable {
    static constexpr int kSlots = 200;
    static constexpr int kPlacesPerFile = 100;
    std::array<Place, kSlots + 1> slot;
    Place& operator[](int k) { return slot.at(k); }
    const Place& operator[](int k) const { return slot.at(k); }
    void clear() { slot.fill(Place{}); }
};

// Fills the table from one place file (first slot 1 for the UK file, 101 for
// the USA file). A missing file leaves the table as it is. At most 100 lines
// of one file are taken; further lines are ignored. A coordinate that is not a
// whole number throws LibraryError naming the file and the line
// ('maps/blindmapUK.txt line 7: "12a" is not a whole number'); the places
// read before it stay, and the slot of that line is left as it was. A file
// that exists but cannot be read throws LibraryError naming it.
void LoadPlaceFile(const ContentLibrary& library, std::string_view systemPath, int firstSlot,
                   PlaceTable& table, LineFields& fields);

// Whole-number conversion of a field: optional sign, decimal
// digits, 32-bit range; anything else is no whole number.
bool parseWholeNumber(std::string_view text, std::int32_t& out);

} // namespace tv
