// The sample library's pictures, maps, place files and slideshows, opened
// through the reader's own ContentLibrary with the exact paths the reader
// builds, and checked against the projections they were drawn with.
#include "app/library/content_library.h"
#include "app/library/library_error.h"
#include "library_content/map_projections.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using tv::ContentLibrary;

// Each name builds an IMAGES banner path and a slideshow folder path; "USA" also picks the USA
// locator map below.
const char* const kCountries[] = {"USA",      "UK",   "REPUBLIC OF IRELAND", "ENGLAND", "NORTHERN IRELAND",
                                  "SCOTLAND", "WALES"};

ContentLibrary sampleLibrary()
{
    const char* dir = std::getenv("TESSAVELLE_SOURCE_LIBRARY");
    // Falls back to the compile-time default when the variable is unset or empty.
    if (!dir || !*dir)
        dir = TESSAVELLE_SOURCE_LIBRARY;
    return ContentLibrary(QString::fromUtf8(dir));
}

// Lines of a text file that must end every line with CR LF and hold no lone
// CR or LF (the reader would join or split such lines differently).
std::vector<std::string> crlfLines(const std::string& bytes, const std::string& what)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Cuts at each CR in turn and reports every bad line end without stopping, so one run shows
    // all of them.
    while (start < bytes.size()) {
        const size_t cr = bytes.find('\r', start);
        EXPECT_NE(cr, std::string::npos) << what << ": last line has no CR LF";
        // Without a CR, the bytes after the last CR LF are not returned as a line.
        if (cr == std::string::npos)
            break;
        EXPECT_TRUE(cr + 1 < bytes.size() && bytes[cr + 1] == '\n') << what << ": CR without LF";
        const std::string line = bytes.substr(start, cr - start);
        EXPECT_EQ(line.find('\n'), std::string::npos) << what << ": lone LF in " << line;
        lines.push_back(line);
        // Jumps past the CR and the LF that must follow it.
        start = cr + 2;
    }
    return lines;
}

// Every TAB starts a new field, so n TABs give n + 1 fields and "a\t" gives {"a", ""}. Unlike
// SplitFields, no blanks are dropped and there is no cap on the count.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// Only 1 to 6 ASCII digits pass, so std::stoi can never overflow; a sign, a blank or "" give
// nullopt.
std::optional<int> wholeNumber(const std::string& s)
{
    if (s.empty() || s.size() > 6)
        return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9')
            return std::nullopt;
    return std::stoi(s);
}

// Windows-1250 leaves five bytes undefined; a text holding one is not cp1250.
bool isCp1250(const std::string& s)
{
    for (unsigned char c : s)
        if (c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98)
            return false;
    return true;
}

bool startsWith(const std::string& bytes, const char* magic)
{
    // A text shorter than magic compares unequal, so it fails the test; magic cannot hold a NUL
    // because strlen sets its length.
    return bytes.compare(0, std::strlen(magic), magic) == 0;
}

// The maps' sea colour, with room for JPEG's error; land, coast lines and
// borders are far from it.
bool isSea(QRgb p)
{
    // Each channel must lie within 23 of the reference colour.
    return std::abs(qRed(p) - 164) < 24 && std::abs(qGreen(p) - 205) < 24 && std::abs(qBlue(p) - 236) < 24;
}

bool landNear(const QImage& img, int x, int y, int radius)
{
    // Scans the (2r+1)-square around the point; radius 3 gives 49 pixels, and pixels outside the
    // image are skipped. One pixel that is not sea is enough.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (img.rect().contains(x + dx, y + dy) && !isSea(img.pixel(x + dx, y + dy)))
                return true;
    return false;
}

const tv::test::MapProjection& projectionOf(const char* picture)
{
    // Linear search by file name; throws when a picture has no entry, which fails the calling
    // test.
    for (const auto& p : tv::test::kMapProjections)
        if (std::strcmp(p.picture, picture) == 0)
            return p;
    throw std::runtime_error(std::string("no projection for ") + picture);
}

// The same spherical formulas the generator draws with.
QPointF project(const tv::test::MapProjection& p, double lon, double lat)
{
    const double deg = M_PI / 180.0;
    double u = 0, v = 0;
    if (std::strcmp(p.kind, "tm") == 0) {
        // Longitude is measured from the central meridian in params[0], in radians.
        const double lam = (lon - p.params[0]) * deg;
        const double b = std::cos(lat * deg) * std::sin(lam);
        // This is atanh(b); it stays finite only while |b| < 1, that is, away from 90 degrees from
        // the central meridian.
        u = 0.5 * std::log((1 + b) / (1 - b));
        v = std::atan2(std::tan(lat * deg), std::cos(lam));
    } else {
        // n and c come from the two standard parallels, and rho0 is the radius at lat0. At lon0
        // and lat0, theta is 0 and rho equals rho0, so u = v = 0 there.
        const double p1 = p.params[2] * deg, p2 = p.params[3] * deg;
        const double n = (std::sin(p1) + std::sin(p2)) / 2;
        const double c = std::cos(p1) * std::cos(p1) + 2 * n * std::sin(p1);
        const double rho0 = std::sqrt(c - 2 * n * std::sin(p.params[1] * deg)) / n;
        const double rho = std::sqrt(c - 2 * n * std::sin(lat * deg)) / n;
        const double theta = n * (lon - p.params[0]) * deg;
        u = rho * std::sin(theta);
        v = rho0 - rho * std::cos(theta);
    }
    const double* a = p.affine;
    // The affine step turns projected units into picture pixels.
    return {a[0] * u + a[1] * v + a[2], a[3] * u + a[4] * v + a[5]};
}

// A place record as the file holds it; x and y stay 0 when a coordinate is not a whole number.
struct Place {
    std::string name;
    int x = 0;
    int y = 0;
    std::string note;
};

// Reads a place file straight from its bytes and checks it line by line: four TAB fields,
// whole-number coordinates, a name that neither is empty nor starts with a blank (the reader would
// drop that blank), a non-empty note, cp1250 text, and a point strictly inside the picture.
std::vector<Place> readPlaceFile(const ContentLibrary& lib, const std::string& path, QSize picture)
{
    std::vector<Place> places;
    for (const std::string& line : crlfLines(lib.readBytes(path), path)) {
        const auto f = splitTabs(line);
        EXPECT_EQ(f.size(), 4u) << path << ": " << line;
        // Lines with fewer than four fields are reported and skipped; lines with more are reported
        // but kept.
        if (f.size() < 4)
            continue;
        const auto x = wholeNumber(f[1]);
        const auto y = wholeNumber(f[2]);
        EXPECT_TRUE(x && y) << path << ": " << line;
        EXPECT_FALSE(f[0].empty() || f[0][0] == ' ') << path << ": " << line;
        EXPECT_FALSE(f[3].empty()) << path << ": " << line;
        EXPECT_TRUE(isCp1250(line)) << path << ": " << line;
        // A missing coordinate becomes 0, which also fails the bounds check below.
        Place p{f[0], x.value_or(0), y.value_or(0), f[3]};
        // Strict bounds: x must lie in 1..width-1 and y in 1..height-1.
        EXPECT_TRUE(p.x > 0 && p.y > 0 && p.x < picture.width() && p.y < picture.height())
            << p.name << " at " << p.x << ", " << p.y;
        places.push_back(p);
    }
    return places;
}

const Place* findPlace(const std::vector<Place>& places, const std::string& name)
{
    // Returns the first place with that name, or null; the pointer is valid only while places
    // lives.
    for (const auto& p : places)
        if (p.name == name)
            return &p;
    return nullptr;
}

// Each picture is checked three ways: by its leading bytes, by decoding it through the library,
// and by its size.
TEST(SampleLibraryPictures, DecodeAtTheSizesTheScreensAreLaidOutFor)
{
    const ContentLibrary lib = sampleLibrary();
    struct Case {
        std::string path;
        QSize size; // exact; an empty size means "at most 690 x 470"
        const char* magic;
    };
    std::vector<Case> cases = {
        {"c:\\Tessavelle\\IMAGES\\start page.bmp", {600, 575}, "BM"},
        {"c:\\Tessavelle\\maps\\GreatBritain.bmp", {400, 499}, "BM"},
        {"c:\\Tessavelle\\maps\\uk blindmap.jpg", {407, 514}, "\xFF\xD8"},
        {"c:\\Tessavelle\\maps\\usa blindmap.jpg", {535, 335}, "\xFF\xD8"},
        {"C:\\Tessavelle\\maps\\GB.jpg", {}, "\xFF\xD8"},
        {"C:\\Tessavelle\\maps\\USA.jpg", {}, "\xFF\xD8"},
    };
    for (const char* country : kCountries)
        cases.push_back({std::string("C:\\Tessavelle\\IMAGES\\") + country + "11" + ".bmp", {537, 42}, "BM"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(lib.fileExists(c.path));
        EXPECT_TRUE(startsWith(lib.readBytes(c.path), c.magic));
        const QImage img = lib.loadPicture(c.path);
        ASSERT_FALSE(img.isNull());
        // A default QSize is invalid, so an empty size in the table selects the bound check
        // instead.
        if (c.size.isValid()) {
            EXPECT_EQ(img.size(), c.size);
        } else {
            // Locator maps are shown unscaled under unscaled markers only
            // when they fit the smaller photo box.
            EXPECT_LE(img.width(), 690);
            EXPECT_LE(img.height(), 470);
        }
    }
}

TEST(SampleLibraryPictures, ResolutionFileNamesTheLargerSize)
{
    const ContentLibrary lib = sampleLibrary();
    // Raw bytes: exactly one line ending in CR LF.
    EXPECT_EQ(lib.readBytes("c:\\Tessavelle\\resolution.txt"), std::string("1024\xD7"
                                                                           "768\r\n"));
}

// An overlay picture drawn over the base map at a fixed panel position.
struct Overlay {
    const char* file;
    int left;
    int top;
    QSize fixedSize;  // the size the map draws it at; invalid for its own size
    double minOnLand; // share of its drawn pixels that lie on land of the base map
};

// Rivers end in estuaries and loughs, so part of a river may lie on water;
// ranges and parks are land.
const Overlay kOverlays[] = {
    {"severn", 225, 354, {}, 0.6},
    {"avon", 269, 368, {}, 0.6},
    {"clyde", 200, 180, {}, 0.6},
    {"tweed", 236, 190, {}, 0.6},
    {"dee", 225, 118, {}, 0.6},
    {"dee(wales)", 219, 325, {}, 0.6},
    {"forth", 207, 170, {}, 0.5},
    {"ouse", 303, 348, {}, 0.6},
    {"thames", 277, 402, {}, 0.6},
    {"Trent", 271, 304, {}, 0.6},
    {"Tyne", 262, 220, {}, 0.6},
    {"Wye", 225, 374, {}, 0.6},
    {"Foyle", 111, 225, {17, 28}, 0.6},
    {"Lagan", 149, 246, {11, 15}, 0.6},
    {"Shannon", 56, 263, {34, 83}, 0.6},
    {"pennine", 258, 233, {}, 0.95},
    {"southernuplands", 188, 182, {}, 0.95},
    {"cambrian", 187, 325, {}, 0.95},
    {"grampians", 179, 96, {}, 0.95},
    {"nortwesthighlands", 178, 46, {66, 90}, 0.95},
    {"black", 211, 384, {}, 0.95},
    {"cumbrian", 232, 240, {30, 34}, 0.95},
    {"wicklowan", 120, 312, {28, 32}, 0.95},
    {"antrim", 138, 215, {22, 31}, 0.95},
    {"carrantuohill", 14, 372, {13, 12}, 0.95},
    {"dartmoor", 201, 455, {}, 0.95},
    {"exmoor", 208, 430, {}, 0.95},
    {"pembrokeshirecoast", 168, 384, {}, 0.95},
    {"breconbeacons", 206, 387, {}, 0.95},
    {"thebroads", 383, 347, {}, 0.95},
    {"snowdonia", 204, 322, {}, 0.95},
    {"peakdistrict", 271, 306, {}, 0.95},
    {"lakedistrict", 232, 245, {}, 0.95},
    {"yorkshiredales", 260, 262, {}, 0.95},
    {"northyorkmoors", 298, 256, {}, 0.95},
    {"northumberland", 259, 200, {}, 0.95},
    {"pentlandhills", 235, 184, {}, 0.95},
    {"clydemuirshiel", 195, 181, {}, 0.95},
    {"lochlomond", 192, 158, {}, 0.95},
    {"fife", 242, 165, {}, 0.95},
};

TEST(SampleLibraryOverlays, EachLiesOnLandOfTheBaseMapAtItsFixedPlace)
{
    const ContentLibrary lib = sampleLibrary();
    const QImage base = lib.loadPicture("c:\\Tessavelle\\maps\\GreatBritain.bmp");
    ASSERT_EQ(base.size(), QSize(400, 499));
    // Guards the table's length, so a dropped entry is noticed.
    ASSERT_EQ(std::size(kOverlays), 40u);
    for (const Overlay& o : kOverlays) {
        const std::string path = std::string("c:\\Tessavelle\\maps\\") + o.file + ".bmp";
        SCOPED_TRACE(path);
        ASSERT_TRUE(lib.fileExists(path));
        EXPECT_TRUE(startsWith(lib.readBytes(path), "BM"));
        const QImage img = lib.loadPicture(path);
        ASSERT_FALSE(img.isNull());
        if (o.fixedSize.isValid()) {
            EXPECT_EQ(img.size(), o.fixedSize) << "drawn scaled otherwise";
        }
        // The transparent colour is the bottom-left pixel's; white keeps the
        // map's own white (there is none) from vanishing elsewhere.
        const QRgb key = img.pixel(0, img.height() - 1);
        EXPECT_EQ(QColor(key), QColor(Qt::white));
        int drawn = 0, onLand = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (img.pixel(x, y) == key)
                    continue;
                // Panel coordinates (left + x, top + y); the base map lies at (1, 1).
                const int bx = o.left + x - 1, by = o.top + y - 1;
                // Pixels beyond the base map count neither as drawn nor as on land.
                if (!base.rect().contains(bx, by))
                    continue;
                ++drawn;
                onLand += isSea(base.pixel(bx, by)) ? 0 : 1;
            }
        EXPECT_GE(drawn, 10) << "the feature hardly shows on the map";
        // For example, 100 drawn pixels with a share of 0.6 need at least 60 on land.
        EXPECT_GE(onLand, o.minOnLand * drawn) << onLand << " of " << drawn << " pixels on land";
    }
}

TEST(SampleLibraryPlaces, PlaceFilesFillTheTestsSlotsWithPlacesOnLand)
{
    const ContentLibrary lib = sampleLibrary();
    struct Case {
        const char* file;
        const char* picture;
        size_t count;
    };
    for (const Case c :
         {Case{"blindmapUK.txt", "uk blindmap.jpg", 41}, Case{"blindmapUSA.txt", "usa blindmap.jpg", 21}}) {
        SCOPED_TRACE(c.file);
        const QImage map = lib.loadPicture(std::string("c:\\Tessavelle\\maps\\") + c.picture);
        const auto places = readPlaceFile(lib, std::string("c:\\Tessavelle\\maps\\") + c.file, map.size());
        EXPECT_EQ(places.size(), c.count);
        std::set<std::string> names;
        for (const Place& p : places) {
            EXPECT_TRUE(names.insert(p.name).second) << "asked twice: " << p.name;
            // The note box shows about 250 characters before it cuts text off.
            EXPECT_LE(p.note.size(), 240u) << p.name;
            // Allows 3 pixels of slack, so a place on the coast still passes.
            EXPECT_TRUE(landNear(map, p.x, p.y, 3)) << p.name << " lies in the sea";
        }
    }
}

TEST(SampleLibraryPlaces, AgreeWithTheProjectionTheirPictureWasDrawnWith)
{
    const ContentLibrary lib = sampleLibrary();
    struct City {
        const char* name;
        double lon;
        double lat;
        int circleLeft; // the map's fixed city circle, or -1
        int circleTop;
    };
    const City uk[] = {{"London", -0.128, 51.507, 331, 410},
                       {"Edinburgh", -3.188, 55.953, 244, 177},
                       {"Cardiff", -3.179, 51.482, 229, 412},
                       {"Belfast", -5.930, 54.597, 150, 241},
                       {"Dublin", -6.260, 53.350, 137, 307}};
    // The USA map has no fixed circles, so only the UK cities are checked against circles below.
    const City usa[] = {{"New York", -74.006, 40.713, -1, -1},
                        {"Chicago", -87.630, 41.878, -1, -1},
                        {"Los Angeles", -118.244, 34.052, -1, -1}};

    // Fixed sizes are given here; the pictures test already checks them.
    const auto ukPlaces = readPlaceFile(lib, "c:\\Tessavelle\\maps\\blindmapUK.txt", {407, 514});
    const auto usaPlaces = readPlaceFile(lib, "c:\\Tessavelle\\maps\\blindmapUSA.txt", {535, 335});
    // An ASSERT inside the lambda returns only from the lambda, so a missing city fails alone and
    // the others are still checked.
    const auto check = [](const std::vector<Place>& places, const City& city, const char* picture) {
        SCOPED_TRACE(city.name);
        const Place* p = findPlace(places, city.name);
        ASSERT_NE(p, nullptr);
        const QPointF at = project(projectionOf(picture), city.lon, city.lat);
        EXPECT_NEAR(p->x, at.x(), 2.0);
        EXPECT_NEAR(p->y, at.y(), 2.0);
    };
    for (const City& c : uk)
        check(ukPlaces, c, "uk blindmap.jpg");
    for (const City& c : usa)
        check(usaPlaces, c, "usa blindmap.jpg");

    // The base map's projection puts these cities under their fixed circles
    // (the middle pixel of a 13 x 13 circle, the base map lying at (1, 1)).
    for (const City& c : uk) {
        const QPointF at = project(projectionOf("GreatBritain.bmp"), c.lon, c.lat);
        // For example, London's circle at left 331 gives a centre x of 336 in base-map pixels; the
        // projected point must lie within 7 pixels of it.
        EXPECT_LE(std::hypot(at.x() - (c.circleLeft + 5), at.y() - (c.circleTop + 5)), 7.0) << c.name;
    }
}

// Pads to three digits: 7 gives "007", 12 gives "012", and 1234 stays "1234".
std::string threeDigits(int n)
{
    const std::string digits = std::to_string(n);
    return std::string(3 - std::min<size_t>(3, digits.size()), '0') + digits;
}

TEST(SampleLibrarySlideshows, EverySlideIsFoundThroughTheReadersPaths)
{
    const ContentLibrary lib = sampleLibrary();
    const QImage gb = lib.loadPicture("C:\\Tessavelle\\maps\\GB.jpg");
    const QImage us = lib.loadPicture("C:\\Tessavelle\\maps\\USA.jpg");
    // These flags collect results across every country and are checked once at the end.
    bool larger = false, smaller = false, portrait = false;
    for (const std::string country : kCountries) {
        SCOPED_TRACE(country);
        // The list folder is spelled in lower case and the show folder below in upper case; both
        // must resolve to the same files.
        const std::string listFolder = "C:\\Tessavelle\\" + country + "\\slideshow\\Info";
        ASSERT_TRUE(lib.folderExists(listFolder));
        // The number of .txt files gives the slide count.
        const auto names = lib.listFolder(listFolder, "txt");
        EXPECT_GE(names.size(), 6u);
        EXPECT_LE(names.size(), 12u);
        std::set<std::string> titles;
        for (int n = 1; n <= static_cast<int>(names.size()); ++n) {
            const std::string nnn = threeDigits(n);
            SCOPED_TRACE(nnn);
            const std::string probe = listFolder + "\\" + nnn + ".txt";
            const std::string show = "C:\\Tessavelle\\" + country + "\\SLIDESHOW";
            // Slides are probed from 001 to the count, so a gap in the numbering leaves one of
            // these paths missing.
            ASSERT_TRUE(lib.fileExists(probe)) << "slides are numbered from 001 without gaps";
            ASSERT_TRUE(lib.fileExists(show + "\\Info\\" + nnn + ".txt"));

            const auto lines = crlfLines(lib.readBytes(show + "\\Info\\" + nnn + ".txt"), nnn);
            // Title, a second text line, then the marker's x and y on the locator map.
            ASSERT_EQ(lines.size(), 4u);
            EXPECT_FALSE(lines[0].empty());
            EXPECT_TRUE(isCp1250(lines[0]) && isCp1250(lines[1]));
            EXPECT_TRUE(titles.insert(lines[0]).second) << "a title ties the list to one slide";
            const auto mx = wholeNumber(lines[2]);
            const auto my = wholeNumber(lines[3]);
            ASSERT_TRUE(mx && my && *mx > 0 && *my > 0) << "a zero coordinate hides the marker";
            // The USA slides mark the USA locator; every other country marks the GB map.
            const QImage& locator = country == "USA" ? us : gb;
            EXPECT_TRUE(locator.rect().contains(*mx, *my));
            EXPECT_TRUE(landNear(locator, *mx, *my, 3)) << lines[0] << " marked in the sea";

            const std::string photo = show + "\\Photo\\" + nnn + ".jpg";
            ASSERT_TRUE(lib.fileExists(photo));
            EXPECT_TRUE(startsWith(lib.readBytes(photo), "\xFF\xD8"));
            const QImage img = lib.loadPicture(photo);
            ASSERT_FALSE(img.isNull());
            EXPECT_LE(img.width(), 1600);
            // Photos are sorted on each side of 920 x 620 across all slides.
            larger |= img.width() > 920 || img.height() > 620;
            smaller |= img.width() <= 920 && img.height() <= 620;
            portrait |= img.height() > img.width();

            const std::string page = lib.readBytes(show + "\\Description\\" + nnn + ".htm");
            // The page must declare its charset, contain no bytes undefined in that charset, and
            // include its closing tag.
            EXPECT_NE(page.find("charset=windows-1250"), std::string::npos);
            EXPECT_TRUE(isCp1250(page));
            EXPECT_NE(page.find("</html>"), std::string::npos);
        }
    }
    EXPECT_TRUE(larger && smaller && portrait) << "the photo box must meet every kind of picture";
}

} // namespace
