#pragma once
// Which topic a topic-menu click opens and at which first page, by country.
// Data only: the table reads like the one the menus were designed from.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// Country columns in this order.
inline constexpr std::array<const char*, 7> kTopicMenuCountries = {
    "USA", "UK", "REPUBLIC OF IRELAND", "ENGLAND", "NORTHERN IRELAND", "SCOTLAND", "WALES"};

struct TopicStartRow {
    const char* click;          // handler name
    const char* topic;          // CurrentTopic it sets
    bool bringsSlideshowScreen; // brings FashionPanel5 forward before opening
    // First page per country column; nullptr leaves CurrentPage unchanged.
    std::array<const char*, 7> page;
};

inline constexpr const char* kKeep = nullptr;

inline constexpr std::array<TopicStartRow, 9> TopicStartPages = {{
    {"menu21Click",
     "GEOGRAPHY",
     false,
     {"GEOGRAPHY", "PHYSICAL AND HUMAN GEOGRAPHY", "PHYSICAL AND HUMAN GEOGRAPHY", "GEOGRAPHY", "GEOGRAPHY",
      "GEOGRAPHY", "GEOGRAPHY"}},
    {"menu22Click",
     "HISTORY",
     false,
     {"TIMELINE OF US HISTORY", "TIMELINE", "AN OUTLINE OF IRISH HISTORY", "AN OUTLINE OF ENGLISH HISTORY",
      "AN OUTLINE OF IRISH HISTORY", "AN OUTLINE OF SCOTTISH HISTORY", "AN OUTLINE OF WELSH HISTORY"}},
    {"menu23Click",
     "GOVERNMENT AND POLITICS",
     false,
     {"GOVERNMENT AND POLITICS IN THE US", "GOVERNMENT AND POLITICS", "THE STATE", "GOVERNMENT",
      "THE NORTHERN IRELAND ASSEMBLY", "SCOTTISH PARLIAMENT", "THE NATIONAL ASSEMBLY FOR WALES"}},
    {"menu24Click",
     "SOCIETY",
     false,
     {"SOCIETY OF THE US", "SOCIAL TRENDS", "OVERVIEW", kKeep, kKeep, kKeep, kKeep}},
    {"menu25Click",
     "CULTURE",
     false,
     {"RELIGION IN THE US", "CULTURAL Q&A", "NATIONAL SYMBOLS", "NATIONAL SYMBOLS", "MURALS",
      "NATIONAL SYMBOLS", "NATIONAL SYMBOLS"}},
    {"menu26Click", "SLIDESHOW", true, {kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep}},
    {"menu27Click",
     "TESTS",
     true,
     {"", "TEST I", "LANDMARKS I", "LANDMARKS I", "LANDMARKS II", "LANDMARKS AND CULTURE", "LANDMARKS I"}},
    {"menu29Click", "contents", true, {kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep}},
    {"flag28Click", "readme", true, {kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep}},
}};

const TopicStartRow& topicStartRow(std::string_view click);

// The first page the row sets for a country, or nothing when it keeps CurrentPage.
std::optional<std::string> startPageFor(const TopicStartRow& row, std::string_view country);

} // namespace tv
