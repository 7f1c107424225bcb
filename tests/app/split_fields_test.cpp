/*
 * Tests SplitFields, which cuts a line at TABs into the numbered slots 1..n of a LineFields. It
 * drops blanks at the start of each field, keeps blanks at the end, and leaves slots empty when
 * the line has fewer fields. Slots above n and the input line are left alone. Counts outside 1..10
 * throw std::out_of_range.
 */
#include "app/library/split_fields.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace tv::test {
namespace {

TEST(SplitFields, SplitsAtTabsDroppingLeadingBlanksOnly)
{
    const struct {
        const char* what;
        std::string line;
        int n;
        std::vector<std::string> fields; // slots 1..n
    } cases[] = {
        {"place line",
         "  Belfast\t120\t45\tcapital of Northern Ireland",
         5,
         {"Belfast", "120", "45", "capital of Northern Ireland", ""}},
        {"empty fields between TABs", "\t\tA", 5, {"", "", "A", "", ""}},
        {"trailing blanks stay", "Name \t 12 \tnote  ", 5, {"Name ", "12 ", "note  ", "", ""}},
        {"a TAB is not a blank", " \tA", 3, {"", "A", ""}},
        {"blanks after a TAB are dropped", "\t   A", 2, {"", "A"}},
        {"empty line", "", 5, {"", "", "", "", ""}},
        {"blanks only", "   ", 2, {"", ""}},
        {"beyond n is discarded", "a\tb\tc\td\te\tf\tg", 5, {"a", "b", "c", "d", "e"}},
        {"ten fields",
         "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11",
         10,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"one field takes up to the TAB", "a b\tc", 1, {"a b"}},
        {"closing TAB", "a\t", 2, {"a", ""}},
        {"LF is ordinary", "a\nb\tc", 2, {"a\nb", "c"}},
    };
    // One LineFields for all cases: a field left over from the last line
    // must never show through.
    LineFields fields;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Overwrites slots 1..c.n on every call, so a shorter line from a later case still gets
        // empty slots.
        SplitFields(c.line, c.n, fields);
        std::vector<std::string> got;
        for (int k = 1; k <= c.n; ++k)
            got.push_back(fields[k]);
        EXPECT_EQ(got, c.fields);
    }
}

TEST(SplitFields, LeavesSlotsBeyondNAndTheLineAlone)
{
    LineFields fields;
    SplitFields("a\tb\tc\td", 4, fields);
    const std::string line = "x\ty";
    SplitFields(line, 2, fields);
    EXPECT_EQ(fields[1], "x");
    EXPECT_EQ(fields[2], "y");
    // "c" and "d" survive from the first call because the second call writes only slots 1 and 2.
    EXPECT_EQ(fields[3], "c");
    EXPECT_EQ(fields[4], "d");
    EXPECT_EQ(line, "x\ty");
}

TEST(SplitFields, RefusesACountOutsideTheTenSlots)
{
    LineFields fields;
    // 0 and 11 are the nearest counts outside 1..10.
    EXPECT_THROW(SplitFields("a", 0, fields), std::out_of_range);
    EXPECT_THROW(SplitFields("a", 11, fields), std::out_of_range);
}

} // namespace
} // namespace tv::test
