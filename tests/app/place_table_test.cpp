/*
 * Tests LoadPlaceFile, which fills a PlaceTable from a tab-separated place file in a
 * ContentLibrary, starting at a given slot, and parseWholeNumber, which converts its coordinates.
 * Each test writes files under the LibraryFixture's root, then calls load. The load helper turns a
 * thrown LibraryError into its message, so success shows as an empty string. One table and one
 * LineFields serve every call, so a second load into slots 101 onward must leave the first file's
 * slots as they were.
 */
#include "app/library/library_error.h"
#include "app/library/place_table.h"
#include "library_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tv::test {
namespace {

// Paths as the reader builds them; the tests expect ContentLibrary to find the fixture's files
// under these paths even where the written names use other letter cases.
const std::string kUk = "c:\\Tessavelle\\maps\\blindmapUK.txt";
const std::string kUsa = "c:\\Tessavelle\\maps\\blindmapUSA.txt";

// Builds count numbered lines, each with name, x, y = 2x and note. For example k = 3 gives "Place
// 3\t3\t6\tnote 3" plus lineEnd, so the slot for that line should hold Place{"Place 3", 3, 6,
// "note 3"}.
std::string placeLines(int count, const char* lineEnd = "\r\n")
{
    std::string text;
    for (int k = 1; k <= count; ++k)
        text += "Place " + std::to_string(k) + "\t" + std::to_string(k) + "\t" + std::to_string(2 * k) +
                "\tnote " + std::to_string(k) + lineEnd;
    return text;
}

class PlaceTableTest : public ::testing::Test {
  protected:
    // Loads both files as start-up does; returns the error message, if any.
    std::string load(const std::string& path, int firstSlot)
    {
        try {
            LoadPlaceFile(library, path, firstSlot, table, fields);
        } catch (const LibraryError& e) {
            return e.what();
        }
        // Reached only when LoadPlaceFile returned without throwing.
        return {};
    }

    LibraryFixture fx;
    // Must stay declared after fx, because its initializer calls fx.library() and members are
    // built in declaration order.
    ContentLibrary library = fx.library();
    PlaceTable table;
    // Scratch buffer that each line is split into; it is kept across loads, so leftovers from an
    // earlier line must never leak into a record.
    LineFields fields;
};

// A 41-line CR LF file loaded at slot 1 and a 21-line CR-only file at slot 101 fill exactly slots
// 1..41 and 101..121. The gaps 42..100 and slot 122 stay default-constructed.
TEST_F(PlaceTableTest, FillsOneSlotPerLineFromTheFirstSlot)
{
    fx.write(QStringLiteral("MAPS/BlindMapUK.txt"), placeLines(41));
    fx.write(QStringLiteral("MAPS/BlindMapUSA.txt"), placeLines(21, "\r"));
    EXPECT_EQ(load(kUk, 1), "");
    EXPECT_EQ(load(kUsa, 101), "");

    EXPECT_EQ(table[1], (Place{"Place 1", 1, 2, "note 1"}));
    EXPECT_EQ(table[41], (Place{"Place 41", 41, 82, "note 41"}));
    EXPECT_EQ(table[42], Place{});
    EXPECT_EQ(table[100], Place{});
    EXPECT_EQ(table[101], (Place{"Place 1", 1, 2, "note 1"}));
    EXPECT_EQ(table[121], (Place{"Place 21", 21, 42, "note 21"}));
    EXPECT_EQ(table[122], Place{});
}

TEST_F(PlaceTableTest, ReadsEachLineAsTheSystemDoes)
{
    // For example, in the LF-only case no CR ends a line, so the whole text is one line: its
    // fourth TAB field is "n1\nBute" and the rest is dropped.
    const struct {
        const char* what;
        std::string content;
        std::vector<Place> slots; // from slot 1; the slot after them stays empty
    } cases[] = {
        {"empty x keeps 0", "Leeds\t\t30\tin Yorkshire\r\n", {{"Leeds", 0, 30, "in Yorkshire"}}},
        {"leading blanks dropped, trailing kept", "  York \t 5\t6\t  walls \r", {{"York ", 5, 6, "walls "}}},
        {"missing fields are empty", "Hull\r\n", {{"Hull", 0, 0, ""}}},
        {"fifth field ignored", "Ely\t1\t2\tnote\textra\r", {{"Ely", 1, 2, "note"}}},
        {"LF-only file is one line", "Ayr\t1\t2\tn1\nBute\t3\t4\tn2\n", {{"Ayr", 1, 2, "n1\nBute"}}},
        {"empty file is one empty record", "", {Place{}}},
        {"final empty line is one more record", "Ayr\t1\t2\tn\r\r", {{"Ayr", 1, 2, "n"}, Place{}}},
        {"0x1A ends the file",
         "Ayr\t1\t2\tn\r\x1A"
         "Bute\t3\t4\tn\r",
         {{"Ayr", 1, 2, "n"}}},
        {"signs", "Sea\t-12\t+7\t\r", {{"Sea", -12, 7, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so a record left by an earlier case cannot pass for this one.
        table.clear();
        fx.write(QStringLiteral("maps/blindmapUK.txt"), c.content);
        EXPECT_EQ(load(kUk, 1), "");
        for (std::size_t k = 0; k < c.slots.size(); ++k)
            EXPECT_EQ(table[int(k) + 1], c.slots[k]) << "slot " << k + 1;
        // The slot just after the expected records must be empty, which catches a loader that
        // makes one record too many.
        EXPECT_EQ(table[int(c.slots.size()) + 1], Place{});
    }
}

TEST_F(PlaceTableTest, MissingFileLeavesTheTableAsItIs)
{
    table[1] = Place{"kept", 1, 1, ""};
    // No file was written; loading reports no error and writes no slot.
    EXPECT_EQ(load(kUk, 1), "");
    EXPECT_EQ(table[1], (Place{"kept", 1, 1, ""}));
}

TEST_F(PlaceTableTest, TakesAtMostOneHundredLinesPerFile)
{
    // Line 120 would not convert; it is never looked at.
    std::string uk = placeLines(150);
    uk.replace(uk.find("Place 120\t120"), 13, "Place 120\tabc");
    fx.write(QStringLiteral("maps/blindmapUK.txt"), uk);
    fx.write(QStringLiteral("maps/blindmapUSA.txt"), placeLines(150));
    EXPECT_EQ(load(kUk, 1), "");
    EXPECT_EQ(table[100].name, "Place 100");
    EXPECT_EQ(table[101], Place{});
    EXPECT_EQ(load(kUsa, 101), "");
    EXPECT_EQ(table[101].name, "Place 1");
    // Slot 200 is 101 + 99, where the USA file's 100th line lands.
    EXPECT_EQ(table[200], (Place{"Place 100", 100, 200, "note 100"}));
    EXPECT_EQ(table[100].name, "Place 100"); // the UK part untouched
}

TEST_F(PlaceTableTest, ACoordinateThatIsNoWholeNumberNamesFileAndLine)
{
    std::string uk = placeLines(10);
    uk.replace(uk.find("Place 7\t7\t14"), 12, "Place 7\t7\t12a");
    fx.write(QStringLiteral("maps/blindmapUK.txt"), uk);
    // The message names the file under its written case and counts lines from 1.
    EXPECT_EQ(load(kUk, 1), "maps/blindmapUK.txt line 7: \"12a\" is not a whole number");
    EXPECT_EQ(table[6], (Place{"Place 6", 6, 12, "note 6"}));
    EXPECT_EQ(table[7], Place{}); // no half-filled slot
    EXPECT_EQ(table[8], Place{});

    // A runaway field is quoted in part.
    fx.write(QStringLiteral("maps/blindmapUSA.txt"), "Big\t" + std::string(100000, '9') + "\r");
    const std::string message = load(kUsa, 101);
    // The 100000-digit field must be cut down so the whole message stays under 120 bytes, yet its
    // start is still quoted.
    EXPECT_LT(message.size(), 120u) << message;
    EXPECT_NE(message.find("maps/blindmapUSA.txt line 1: \"999"), std::string::npos) << message;
}

TEST_F(PlaceTableTest, AFileThatCannotBeReadIsAnError)
{
    const QString path = fx.root() + QStringLiteral("/maps/blindmapUK.txt");
    // Permissions stop a normal user from opening the file, but not root, so root needs another
    // way to make reading fail.
    if (::geteuid() != 0) {
        fx.write(QStringLiteral("maps/blindmapUK.txt"), placeLines(3));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    } else {
        // Root may open any file; this one opens as a regular file and then
        // fails to read (nothing is mapped at address 0).
        fx.makeDir(QStringLiteral("maps"));
        ASSERT_EQ(::symlink("/proc/self/mem", QFile::encodeName(path).constData()), 0);
    }
    // The file must exist, so the error below comes from reading it, not from its absence.
    ASSERT_TRUE(library.fileExists(kUk));
    const std::string message = load(kUk, 1);
    // rfind with position 0 matches only at the start, so this checks that the message begins with
    // the file name and reason.
    EXPECT_EQ(message.rfind("maps/blindmapUK.txt: cannot be read", 0), 0u) << message;
    // A failed read stores nothing.
    EXPECT_EQ(table[1], Place{});
}

// Valid text is an optional sign followed by decimal digits that fit in 32 bits; blanks, hex and
// decimals are refused. On refusal, value is left untouched.
TEST(ParseWholeNumber, AcceptsOnlyASignedDecimalIn32Bits)
{
    const struct {
        const char* text;
        bool ok;
        std::int32_t value;
    } cases[] = {
        {"0", true, 0},
        {"120", true, 120},
        {"007", true, 7},
        {"-5", true, -5},
        {"+7", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"12a", false, 0},
        {" 12", false, 0},
        {"12 ", false, 0},
        {"1.5", false, 0},
        {"$1F", false, 0},
        {"0x10", false, 0},
        {"--1", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A sentinel that shows whether a refused parse wrote to value.
        std::int32_t value = 99;
        EXPECT_EQ(parseWholeNumber(c.text, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : 99);
    }
}

} // namespace
} // namespace tv::test
