#pragma once
// The state every screen shares, from start-up to the end of the run. Nothing
// of it is saved. Texts are Windows-1250 bytes.
#include "app/library/place_table.h"
#include "app/library/split_fields.h"

#include <array>
#include <cstdint>
#include <string>

namespace tv {

namespace tk {
class Picture;
}

// Eight picture references, slots 1 to 8 (index 0 unused).
using HoverTable = std::array<tk::Picture*, 9>;
// Ten texts, slots 1 to 10 (index 0 unused).
using NameTable = std::array<std::string, 11>;

struct StateRecord {
    std::string CurrentCountry;
    std::string CurrentTopic;
    std::string CurrentPage;
    std::string ViewMode;
    std::string ScreenSize;
    std::int32_t PhotoBoxWidth = 920;
    std::int32_t PhotoBoxHeight = 620;
    std::int32_t SlideCount = 0;
    std::int32_t SlideIndex = 0;
    bool DescriptionShown = false;
    bool SlideMapShown = false;
    std::int32_t MarkerX = 0;
    std::int32_t MarkerY = 0;
    bool FirstBlankPending = true;
    std::int32_t LoadTicks = 0;
    std::int32_t SplashTicks = 0;
    HoverTable FlagPictures{};
    HoverTable FlagHighlights{};
    HoverTable TopicPictures{};
    HoverTable TopicHighlights{};
    std::int32_t QuizItem = 0;
    tv::PlaceTable PlaceTable;
    tv::LineFields LineFields;
    NameTable CountryNames{};
    NameTable TopicNames{};
};

} // namespace tv
