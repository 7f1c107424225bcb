#pragma once
// How the page viewer reads country, topic and page name from the view's
// location: the first key that occurs as a case-sensitive substring wins.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tv {

using Key = std::pair<const char*, const char*>; // key, name it sets

inline constexpr std::array<Key, 7> CountryKeys = {{
    {"USA", "USA"},
    {"UK", "UK"},
    {"ENGLAND", "ENGLAND"},
    {"NORTHERN", "NORTHERN IRELAND"},
    {"REPUBLIC", "REPUBLIC OF IRELAND"},
    {"SCOTLAND", "SCOTLAND"},
    {"WALES", "WALES"},
}};

inline constexpr std::array<Key, 6> TopicKeys = {{
    {"TESTS", "TESTS"},
    {"GEOGRAPHY", "GEOGRAPHY"},
    {"GOVERNMENT", "GOVERNMENT AND POLITICS"},
    {"HISTORY", "HISTORY"},
    {"SOCIETY", "SOCIETY"},
    {"CULTURE", "CULTURE"},
}};

struct LocationReading {
    std::optional<std::string> country; // set when a country key occurs
    std::optional<std::string> topic;   // set when a topic key occurs
    std::string breadcrumb;             // "UK > GEOGRAPHY >", or empty without a topic
};

LocationReading ReadLocation(std::string_view locationURL);

// The page name from the view's display name: with a "#" at 1-based position
// p, the first p − 5 characters (dropping ".htm" and the fragment).
std::string PageNameFromLocationName(std::string_view locationName);

} // namespace tv
