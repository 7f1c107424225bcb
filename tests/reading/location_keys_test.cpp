/*
 * Checks how a page location is read into country, topic and breadcrumb, how a location name is
 * cut to a page name, and what a menu or flag click's start-page row yields. Each test walks a
 * table of cases, and every failure names its input.
 */
#include "reading/location_keys.h"
#include "reading/topic_start_pages.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(ReadLocation, FirstKeyWinsAndTheBreadcrumbNeedsATopic)
{
    struct Case {
        const char* location;
        std::optional<std::string> country;
        std::optional<std::string> topic;
        const char* breadcrumb;
    };
    // The third and fourth rows show that the folder does not decide: a page name holding USA
    // beats the UK folder, and one holding UK beats the ENGLAND folder. A country without a topic
    // gives an empty breadcrumb, while a topic alone still gives one.
    const Case cases[] = {
        {"file:///C:/Tessavelle/UK/GEOGRAPHY/CLIMATE.htm", "UK", "GEOGRAPHY", "UK > GEOGRAPHY >"},
        {"file:///C:/Tessavelle/USA/GOVERNMENT%20AND%20POLITICS/X.htm", "USA", "GOVERNMENT AND POLITICS",
         "USA > GOVERNMENT AND POLITICS >"},
        {"file:///C:/Tessavelle/UK/HISTORY/USA%20AND%20UK.htm", "USA", "HISTORY", "USA > HISTORY >"},
        {"file:///C:/Tessavelle/ENGLAND/CULTURE/UK%20FESTIVALS.htm", "UK", "CULTURE", "UK > CULTURE >"},
        {"file:///C:/Tessavelle/NORTHERN%20IRELAND/TESTS/HISTORY%20QUIZ.htm", "NORTHERN IRELAND", "TESTS",
         "NORTHERN IRELAND > TESTS >"},
        {"file:///C:/Tessavelle/REPUBLIC%20OF%20IRELAND/SOCIETY/OVERVIEW.htm", "REPUBLIC OF IRELAND",
         "SOCIETY", "REPUBLIC OF IRELAND > SOCIETY >"},
        {"file:///C:/Tessavelle/WALES/FACTS.htm", "WALES", std::nullopt, ""},
        {"file:///C:/Tessavelle/HISTORY.htm", std::nullopt, "HISTORY", "HISTORY >"},
        {"file:///C:/Tessavelle/contents.htm", std::nullopt, std::nullopt, ""},
        {"", std::nullopt, std::nullopt, ""},
        {"file:///C:/Tessavelle/uk/geography/x.htm", std::nullopt, std::nullopt,
         ""}, // keys are case-sensitive
    };
    for (const Case& c : cases) {
        const LocationReading r = ReadLocation(c.location);
        EXPECT_EQ(r.country, c.country) << c.location;
        EXPECT_EQ(r.topic, c.topic) << c.location;
        EXPECT_EQ(r.breadcrumb, c.breadcrumb) << c.location;
    }
}

TEST(PageNameFromLocationName, CutsTheExtensionAndFragment)
{
    // A name with no '#' comes back whole; once a fragment is present, the page is the text before
    // ".htm", and it is empty when there is none, as for "ab#c".
    const std::pair<const char*, const char*> cases[] = {
        {"PHYSICAL AND HUMAN GEOGRAPHY", "PHYSICAL AND HUMAN GEOGRAPHY"},
        {"TIMELINE.htm#top#top", "TIMELINE"},
        {"TIMELINE.htm#top#top#top#top", "TIMELINE"},
        {"X.htm#top", "X"},
        {".htm#top", ""},
        {"ab#c", ""},
        {"#", ""},
        {"", ""},
    };
    for (const auto& [name, page] : cases)
        EXPECT_EQ(PageNameFromLocationName(name), page) << name;
}

TEST(TopicStartPages, KeepingThePageDiffersFromTheEmptyPage)
{
    // An empty string means the folder's first listed page, as for USA TESTS; std::nullopt means
    // no page, as for the blocked ENGLAND SOCIETY and before any country is chosen.
    EXPECT_EQ(startPageFor(topicStartRow("menu27Click"), "USA"), std::string());
    EXPECT_EQ(startPageFor(topicStartRow("menu24Click"), "ENGLAND"), std::nullopt);
    EXPECT_EQ(startPageFor(topicStartRow("menu22Click"), "NORTHERN IRELAND"), "AN OUTLINE OF IRISH HISTORY");
    EXPECT_EQ(startPageFor(topicStartRow("menu21Click"), ""), std::nullopt) << "no country chosen yet";
    EXPECT_TRUE(topicStartRow("flag28Click").bringsSlideshowScreen);
    EXPECT_FALSE(topicStartRow("menu25Click").bringsSlideshowScreen);
}

} // namespace
} // namespace tv
