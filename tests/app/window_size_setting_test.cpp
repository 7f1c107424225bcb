/*
 * Tests ReadWindowSizeSetting, which returns the first line of the library's Resolution.TXT as raw
 * bytes, or kSize800x600 when there is no file. An empty file gives "" rather than the default.
 * Since only CR ends a line, an LF-only file comes back whole, LF included.
 */
#include "app/library/window_size_setting.h"
#include "library_fixture.h"

namespace tv::test {
namespace {

TEST(WindowSizeSetting, IsTheFirstLineByteForByte)
{
    const struct {
        const char* what;
        std::optional<std::string> content; // nothing: no file
        std::string expected;
    } cases[] = {
        {"no file", std::nullopt, kSize800x600},
        {"800x600",
         "800\xD7"
         "600",
         kSize800x600},
        {"1024x768, CR LF, more lines",
         "1024\xD7"
         "768\r\n800\xD7"
         "600\r\n",
         kSize1024x768},
        {"trailing blank stays",
         "1024\xD7"
         "768 \r\n",
         "1024\xD7"
         "768 "},
        {"UTF-8 multiplication sign",
         "1024\xC3\x97"
         "768",
         "1024\xC3\x97"
         "768"},
        {"LF only: the whole file is the line",
         "800\xD7"
         "600\n",
         "800\xD7"
         "600\n"},
        {"empty file", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per case, so a file written for an earlier case cannot be found.
        LibraryFixture fx;
        if (c.content)
            fx.write(QStringLiteral("Resolution.TXT"), *c.content);
        EXPECT_EQ(ReadWindowSizeSetting(fx.library()), c.expected);
    }
}

} // namespace
} // namespace tv::test
