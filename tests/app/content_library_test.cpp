/*
 * Checks how ContentLibrary maps C:\Tessavelle paths onto a library folder that LibraryFixture
 * builds on disk. Names match without regard to case, an exact spelling is preferred, and
 * Windows-1250 bytes are matched against UTF-8 names. Any path that leaves the library is refused,
 * and changes on disk are seen at the next lookup. Further tests cover folder listings, byte reads
 * whose errors name the library-relative path, and the file size bound. SetUp builds a fresh tree
 * for each test, and relative() turns a resolved path back into one relative to the library.
 */
#include "app/library/library_error.h"
#include "library_fixture.h"

#include <QFile>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace tv::test {
namespace {

// U+0148 (n with caron) is 0xF2 in Windows-1250, its capital U+0147 is 0xD2.
const QString kPlzen = QStringLiteral("Plze\u0148.htm");

class ContentLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        fx.write(QStringLiteral("BLANK.htm"), "<html></html>");
        fx.write(QStringLiteral("UK/GEOGRAPHY/PHYSICAL AND HUMAN GEOGRAPHY.htm"), "page");
        // Ends in a carriage return, so the read test can show that readBytes returns the bytes
        // unchanged.
        fx.write(QStringLiteral("USA/SLIDESHOW/Info/001.txt"), "Title\r");
        fx.write(QStringLiteral("maps/Trent.bmp"), "BM");
        fx.write(QStringLiteral("maps/severn.bmp"), "BM");
        // Two names that differ only in case and hold different contents, so lookups and reads
        // show which spelling was chosen.
        fx.write(QStringLiteral("maps/dee.bmp"), "lower");
        fx.write(QStringLiteral("maps/DEE.bmp"), "upper");
        fx.write(QStringLiteral("IMAGES/start page.bmp"), "BM");
        fx.write(kPlzen, "page");
        // These lie beside the library, not in it: outside() is the parent of root(), and library2
        // begins with the same letters as lib, so a check by string prefix alone would take it for
        // a path inside.
        LibraryFixture::writeAt(fx.outside() + QStringLiteral("/outside.txt"), "secret");
        LibraryFixture::writeAt(fx.outside() + QStringLiteral("/library2/BLANK.htm"), "sibling");
    }

    // Gives nothing when resolve finds nothing; otherwise it gives the part of the resolved path
    // after root() and its slash, so the root itself gives an empty string.
    std::optional<QString> relative(std::string_view systemPath) const
    {
        const auto real = library.resolve(systemPath);
        if (!real)
            return std::nullopt;
        // The added '/' keeps a sibling such as .../library2 from passing as inside .../lib.
        EXPECT_TRUE(real->startsWith(fx.root() + QLatin1Char('/')) || *real == fx.root())
            << real->toStdString();
        // For example, root /tmp/a/lib and resolved /tmp/a/lib/UK/GEOGRAPHY give UK/GEOGRAPHY.
        return real->mid(fx.root().size() + 1);
    }

    LibraryFixture fx;
    ContentLibrary library = fx.library();
};

TEST_F(ContentLibraryTest, ResolvesSystemPathsWithoutRegardToCase)
{
    struct Case {
        const char* systemPath;
        std::optional<QString> expected; // relative to the library; nothing = not found
    };
    // Mixed-case paths resolve to the spelling stored on disk, and dot segments are folded while
    // they stay inside the library, so .\UK\..\BLANK.htm is BLANK.htm. A name under a file, an
    // added suffix, another drive or root folder, a bare name and an empty path are all not found.
    const Case cases[] = {
        {"c:\\Tessavelle\\BLANK.htm", QStringLiteral("BLANK.htm")},
        {"C:\\Tessavelle\\blank.HTM", QStringLiteral("BLANK.htm")},
        {"C:\\TESSAVELLE\\BLANK.htm", QStringLiteral("BLANK.htm")},
        {"C:\\Tessavelle\\uk\\geography\\physical and human geography.htm",
         QStringLiteral("UK/GEOGRAPHY/PHYSICAL AND HUMAN GEOGRAPHY.htm")},
        {"C:\\Tessavelle\\usa\\slideshow\\INFO\\001.TXT", QStringLiteral("USA/SLIDESHOW/Info/001.txt")},
        {"c:\\Tessavelle\\maps\\trent.bmp", QStringLiteral("maps/Trent.bmp")},
        {"c:\\Tessavelle\\IMAGES\\Start Page.bmp", QStringLiteral("IMAGES/start page.bmp")},
        // An exact spelling wins over another entry equal to it but for case.
        {"c:\\Tessavelle\\maps\\DEE.bmp", QStringLiteral("maps/DEE.bmp")},
        {"c:\\Tessavelle\\maps\\dee.bmp", QStringLiteral("maps/dee.bmp")},
        // Windows-1250 bytes against a UTF-8 name, in either case.
        {"C:\\Tessavelle\\Plze\xF2.htm", kPlzen},
        {"C:\\Tessavelle\\PLZE\xD2.HTM", kPlzen},
        // Folders, the root itself, '/' and doubled separators.
        {"C:\\Tessavelle\\UK\\GEOGRAPHY", QStringLiteral("UK/GEOGRAPHY")},
        {"C:\\Tessavelle\\UK\\GEOGRAPHY\\", QStringLiteral("UK/GEOGRAPHY")},
        {"C:\\Tessavelle\\UK//geography\\\\", QStringLiteral("UK/GEOGRAPHY")},
        {"C:\\Tessavelle\\.\\UK\\..\\BLANK.htm", QStringLiteral("BLANK.htm")},
        // Missing entries, other roots.
        {"C:\\Tessavelle\\UK\\GEOGRAPHY\\NOPE.htm", std::nullopt},
        {"C:\\Tessavelle\\NOPE\\BLANK.htm", std::nullopt},
        {"C:\\Tessavelle\\BLANK.htm\\x", std::nullopt},
        {"C:\\Tessavelle\\maps\\trent.bmp.bak", std::nullopt},
        {"D:\\Tessavelle\\BLANK.htm", std::nullopt},
        {"C:\\TessavelleX\\BLANK.htm", std::nullopt},
        {"BLANK.htm", std::nullopt},
        {"", std::nullopt},
        // Nothing reaches out of the library, whatever the dots.
        {"C:\\Tessavelle\\..\\outside.txt", std::nullopt},
        {"C:\\Tessavelle\\UK\\..\\..\\outside.txt", std::nullopt},
        {"C:\\Tessavelle/../outside.txt", std::nullopt},
        {"C:\\Tessavelle\\..\\library2\\BLANK.htm", std::nullopt},
        {"C:\\Tessavelle\\...\\outside.txt", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.systemPath);
        const auto got = relative(c.systemPath);
        // This assertion is fatal, so a case whose presence is wrong ends the test before expected
        // is dereferenced below.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << (got ? got->toStdString() : "");
        if (got) {
            EXPECT_EQ(got->toStdString(), c.expected->toStdString());
        }
    }
    // The root, with or without a trailing backslash, resolves to root() itself; it is compared
    // whole because relative() would give an empty string.
    EXPECT_EQ(library.resolve("C:\\Tessavelle\\"), fx.root());
    EXPECT_EQ(library.resolve("c:\\Tessavelle"), fx.root());
}

TEST_F(ContentLibraryTest, TellsFilesFromFolders)
{
    EXPECT_TRUE(library.fileExists("C:\\Tessavelle\\maps\\TRENT.bmp"));
    EXPECT_FALSE(library.folderExists("C:\\Tessavelle\\maps\\TRENT.bmp"));
    EXPECT_TRUE(library.folderExists("C:\\Tessavelle\\usa\\SlideShow\\info"));
    EXPECT_FALSE(library.fileExists("C:\\Tessavelle\\usa\\SlideShow\\info"));
    EXPECT_FALSE(library.fileExists("C:\\Tessavelle\\maps\\GreatBritain.bmp"));
    EXPECT_FALSE(library.folderExists("C:\\Tessavelle\\WALES\\HISTORY"));
    EXPECT_TRUE(library.folderExists("C:\\Tessavelle\\"));
    EXPECT_FALSE(library.fileExists("C:\\Tessavelle\\..\\outside.txt"));

    // A library whose root folder does not exist finds nothing, not even its root.
    ContentLibrary missingRoot(fx.root() + QStringLiteral("/none"));
    EXPECT_FALSE(missingRoot.folderExists("C:\\Tessavelle\\"));
    EXPECT_FALSE(missingRoot.resolve("C:\\Tessavelle\\").has_value());
}

// Each step checks a lookup, changes the disk, then checks the same lookup again.
TEST_F(ContentLibraryTest, SeesAChangeAtTheNextLookup)
{
    const QString root = fx.root();
    const auto rename = [&](const char* from, const char* to) {
        ASSERT_TRUE(QFile::rename(root + QLatin1String(from), root + QLatin1String(to)));
    };
    // The steps build on one another: the rename-to-another-case step starts from the uk2 left by
    // the step before it, and the folder-replaced-by-a-file step looks for the 002.txt its
    // predecessor wrote, so reordering them breaks the expectations.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* systemPath;
        std::optional<QString> before, after; // relative; nothing = not found
    } steps[] = {
        {"file added", [&] { fx.write(QStringLiteral("maps/GreatBritain.bmp"), "BM"); },
         "C:\\Tessavelle\\maps\\GREATBRITAIN.bmp", std::nullopt, QStringLiteral("maps/GreatBritain.bmp")},
        {"file removed", [&] { QFile::remove(root + QStringLiteral("/maps/severn.bmp")); },
         "C:\\Tessavelle\\maps\\severn.bmp", QStringLiteral("maps/severn.bmp"), std::nullopt},
        {"exact spelling added beside a match without regard to case",
         [&] { fx.write(QStringLiteral("maps/trent.bmp"), "BM"); }, "C:\\Tessavelle\\maps\\trent.bmp",
         QStringLiteral("maps/Trent.bmp"), QStringLiteral("maps/trent.bmp")},
        {"exact spelling of a folder on the way added",
         [&] { fx.write(QStringLiteral("images/start page.bmp"), "BM"); },
         "C:\\Tessavelle\\images\\start page.bmp", QStringLiteral("IMAGES/start page.bmp"),
         QStringLiteral("images/start page.bmp")},
        {"folder on the way renamed", [&] { rename("/UK", "/uk2"); }, "C:\\Tessavelle\\UK\\GEOGRAPHY",
         QStringLiteral("UK/GEOGRAPHY"), std::nullopt},
        {"folder renamed to another case", [&] { rename("/uk2", "/Uk"); }, "C:\\Tessavelle\\UK\\GEOGRAPHY",
         std::nullopt, QStringLiteral("Uk/GEOGRAPHY")},
        {"folder replaced by another of the same name",
         [&] {
             // The old Info folder is moved away whole, so the new one holds only 002.txt.
             rename("/USA/SLIDESHOW/Info", "/USA/old-info");
             fx.write(QStringLiteral("USA/SLIDESHOW/Info/002.txt"), "x");
         },
         "C:\\Tessavelle\\USA\\SLIDESHOW\\Info\\002.txt", std::nullopt,
         QStringLiteral("USA/SLIDESHOW/Info/002.txt")},
        {"folder replaced by a file",
         [&] {
             // Deletes Info and everything in it, so a plain file can take its name.
             QDir(root + QStringLiteral("/USA/SLIDESHOW/Info")).removeRecursively();
             fx.write(QStringLiteral("USA/SLIDESHOW/Info"), "x");
         },
         "C:\\Tessavelle\\USA\\SLIDESHOW\\Info\\002.txt", QStringLiteral("USA/SLIDESHOW/Info/002.txt"),
         std::nullopt},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Folders dated back, so their listings are kept between lookups.
        fx.age();
        // Looks the path up once before the change, so the library has already seen the folders as
        // they were.
        EXPECT_EQ(relative(step.systemPath), step.before);
        step.change();
        EXPECT_EQ(relative(step.systemPath), step.after);
    }

    // Changes quicker than coarse file system time stamps tick.
    for (int k = 1; k <= 30; ++k) {
        // Thirty new files are written into one folder, each looked up right after it is written;
        // all may fall within one time-stamp tick of the folder, and each must still be found.
        const std::string name = "slide" + std::to_string(k) + ".jpg";
        fx.write(QStringLiteral("maps/") + QString::fromStdString(name), "x");
        EXPECT_TRUE(library.fileExists("C:\\Tessavelle\\maps\\" + name)) << name;
    }
}

// listFolder gives, as Windows-1250 bytes, the names of the entries that end in a dot and the
// extension, without regard to case; folders and hidden names count, while c.html, notes.txt and
// the bare name htm do not.
TEST_F(ContentLibraryTest, ListsAFolderByExtensionWithoutRegardToCase)
{
    fx.write(QStringLiteral("UK/HISTORY/A.htm"), "");
    fx.write(QStringLiteral("UK/HISTORY/b.HTM"), "");
    fx.write(QStringLiteral("UK/HISTORY/A.B.htm"), "");
    fx.write(QStringLiteral("UK/HISTORY/.hidden.htm"), "");
    fx.write(QStringLiteral("UK/HISTORY/c.html"), "");
    fx.write(QStringLiteral("UK/HISTORY/notes.txt"), "");
    fx.write(QStringLiteral("UK/HISTORY/htm"), "");
    fx.write(QStringLiteral("UK/HISTORY/Plze\u0148.htm"), "");
    fx.write(QStringLiteral("UK/HISTORY/\u65E5\u672C.htm"), ""); // no Windows-1250 spelling
    fx.makeDir(QStringLiteral("UK/HISTORY/folder.htm"));

    // Sorted by name without regard to case, whatever order the disk keeps.
    const auto names = library.listFolder("c:\\Tessavelle\\uk\\history", "htm");
    const std::vector<std::string> expected = {".hidden.htm", "A.B.htm",      "A.htm", "b.HTM",
                                               "folder.htm",  "Plze\xF2.htm", "??.htm"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(library.listFolder("c:\\Tessavelle\\uk\\history", "TXT"),
              std::vector<std::string>{"notes.txt"});
    // A missing folder and a path that leaves the library both give an empty list rather than an
    // error.
    EXPECT_TRUE(library.listFolder("c:\\Tessavelle\\uk\\nothing", "htm").empty());
    EXPECT_TRUE(library.listFolder("c:\\Tessavelle\\..", "txt").empty());

    // Every listed name opens again, except the one the code page cannot spell.
    for (const std::string& name : expected)
        EXPECT_EQ(library.resolve("c:\\Tessavelle\\UK\\HISTORY\\" + name).has_value(), name != "??.htm")
            << name;
}

// readBytes returns the raw bytes of a file, or throws LibraryError whose message is the
// library-relative path, written with '/', followed by the reason.
TEST_F(ContentLibraryTest, ReadsBytesOrSaysWhichFileFailed)
{
    EXPECT_EQ(library.readBytes("C:\\Tessavelle\\usa\\slideshow\\info\\001.txt"), "Title\r");
    EXPECT_EQ(library.readBytes("C:\\Tessavelle\\maps\\DEE.bmp"), "upper");

    // Gives the message of the LibraryError that readBytes throws, or "no error" when it returns.
    const auto message = [&](std::string_view path) -> std::string {
        try {
            library.readBytes(path);
        } catch (const LibraryError& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message("C:\\Tessavelle\\maps\\nope.txt"), "maps/nope.txt: not found");
    EXPECT_EQ(message("C:\\Tessavelle\\UK"), "UK: is not a file");
    // A path above the library is reported as not found, keeping its .. in the name.
    EXPECT_EQ(message("C:\\Tessavelle\\..\\outside.txt"), "../outside.txt: not found");
    // The Windows-1250 byte in the path shows as its Unicode character in the message, and a name
    // below a file is reported as not found.
    EXPECT_EQ(message("C:\\Tessavelle\\Plze\xF2\\x.txt"), "Plze\u0148/x.txt: not found");

    // A pipe where a file should be neither counts as a file nor blocks.
    const QString fifo = fx.root() + QStringLiteral("/resolution.txt");
    // mkfifo makes a named pipe, which exists on disk but is not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    EXPECT_FALSE(library.fileExists("c:\\Tessavelle\\resolution.txt"));
    EXPECT_EQ(message("c:\\Tessavelle\\resolution.txt"), "resolution.txt: is not a file");
}

TEST_F(ContentLibraryTest, RefusesAFileBeyondTheSizeBound)
{
    QFile big(fx.root() + QStringLiteral("/big.htm"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte more than ContentLibrary::kMaxFileBytes.
    ASSERT_TRUE(big.resize(ContentLibrary::kMaxFileBytes + 1)); // sparse: costs no disk
    big.close();
    EXPECT_THROW(library.readBytes("C:\\Tessavelle\\big.htm"), LibraryError);
}

} // namespace
} // namespace tv::test
