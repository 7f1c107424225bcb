/*
 * Tests TextReader, which yields the lines of in-memory file content through readLine while atEnd
 * is false. Only CR ends a line, and a single LF right after it belongs to that line end. Any
 * other LF is data, and a 0x1A byte ends the file. allLines drains a reader and also checks that
 * reading past the end gives an empty string.
 */
#include "app/library/text_reader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::test {
namespace {

std::vector<std::string> allLines(std::string content)
{
    TextReader reader(std::move(content));
    std::vector<std::string> lines;
    while (!reader.atEnd())
        lines.push_back(reader.readLine());
    // Reading after the end returns "" rather than failing.
    EXPECT_EQ(reader.readLine(), "");
    return lines;
}

TEST(TextReader, SplitsLinesAsTheSystemReadsThem)
{
    using Lines = std::vector<std::string>;
    const struct {
        const char* what;
        std::string content;
        Lines lines;
    } cases[] = {
        {"CR", "one\rtwo\r", {"one", "two"}},
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"lone LF is a character", "one\ntwo\r", {"one\ntwo"}},
        {"LF only: one line", "one\ntwo\n", {"one\ntwo\n"}},
        {"only the first LF after CR belongs to the line end", "one\r\n\ntwo", {"one", "\ntwo"}},
        {"LF CR", "one\n\rtwo", {"one\n", "two"}},
        {"last line without line end", "one\rtwo", {"one", "two"}},
        {"empty lines", "\r\r\n\r", {"", "", ""}},
        {"0x1A ends the file", "one\x1A\rtwo\r", {"one"}},
        {"0x1A after a line end",
         "one\r\n\x1A"
         "two\r",
         {"one"}},
        {"0x1A alone", "\x1A", {}},
        {"empty file", "", {}},
        {"NUL is a character", std::string("a\0b\r", 4), {std::string("a\0b", 3)}},
        {"high bytes",
         "800\xD7"
         "600\r",
         {"800\xD7"
          "600"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(allLines(c.content), c.lines);
    }
}

TEST(TextReader, EndIsReachedOnlyWhenNothingFollowsTheLastLineEnd)
{
    // The two CRs make two lines, "a" and an empty one, so atEnd turns true only after the second
    // read.
    TextReader reader("a\r\r");
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), "a");
    EXPECT_FALSE(reader.atEnd()); // a final empty line is still a line
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_TRUE(reader.atEnd());

    TextReader empty("");
    EXPECT_TRUE(empty.atEnd());
}

TEST(TextReader, ReadsAHugeLine)
{
    // An 8 MiB line with no CR shows there is no length cap on a line, and the next line is still
    // read intact.
    const std::string line(8 * 1024 * 1024, 'x');
    TextReader reader(line + "\r\nnext");
    EXPECT_EQ(reader.readLine().size(), line.size());
    EXPECT_EQ(reader.readLine(), "next");
    EXPECT_TRUE(reader.atEnd());
}

} // namespace
} // namespace tv::test
