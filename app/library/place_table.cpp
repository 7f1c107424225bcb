#include "app/library/place_table.h"

#include "app/library/content_library.h"
#include "app/library/library_error.h"
#include "app/library/system_paths.h"
#include "app/library/text_reader.h"
#include "app/text/cp1250.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tv {
namespace {

// A field quoted in a message: a runaway line must not make a runaway message.
std::string quoted(const std::string& field)
{
    constexpr std::size_t kShown = 40;
    const std::string shown = fromCp1250(field.substr(0, kShown)).toStdString();
    return "\"" + shown + (field.size() > kShown ? "...\"" : "\"");
}

std::int32_t coordinate(const std::string& field, std::string_view systemPath, int lineNumber)
{
    std::int32_t value = 0;
    if (!parseWholeNumber(field, value))
        throw LibraryError(libraryFileName(systemPath) + " line " + std::to_string(lineNumber) + ": " +
                           quoted(field) + " is not a whole number");
    return value;
}

} // namespace

bool parseWholeNumber(std::string_view text, std::int32_t& out)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    // Accumulated as a negative number, whose range reaches one further.
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 - (c - '0');
        if (value < std::numeric_limits<std::int32_t>::min())
            return false;
    }
    if (!negative && value < -std::int64_t(std::numeric_limits<std::int32_t>::max()))
        return false;
    out = static_cast<std::int32_t>(negative ? value : -value);
    return true;
}

void LoadPlaceFile(const ContentLibrary& library, std::string_view systemPath, int firstSlot,
                   PlaceTable& table, LineFields& fields)
{
    if (firstSlot < 1 || firstSlot > PlaceTable::kSlots)
        throw std::out_of_range("LoadPlaceFile: no slot " + std::to_string(firstSlot));
    if (!library.fileExists(systemPath))
        return;
    TextReader reader(library.readBytes(systemPath));
    // One file has room for 100 places, and none may land beyond the table.
    const int lastSlot = std::min(firstSlot + PlaceTable::kPlacesPerFile - 1, PlaceTable::kSlots);
    // The first line is read before the end is tested: an empty file is one
    // empty record.
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
        SplitFields(reader.readLine(), 5, fields);
        // The slot is written whole or not at all, so that its members
        // always come from one line even when a coordinate is refused.
        Place place = table[slot];
        place.name = fields[1];
        const int lineNumber = slot - firstSlot + 1;
        if (!fields[2].empty())
            place.x = coordinate(fields[2], systemPath, lineNumber);
        if (!fields[3].empty())
            place.y = coordinate(fields[3], systemPath, lineNumber);
        place.note = fields[4];
        table[slot] = std::move(place);
        if (reader.atEnd())
            break;
    }
}

} // namespace tv
