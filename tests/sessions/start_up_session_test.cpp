// End-to-end: the real program, its real window and engine, driven by scripts
// over small libraries written for each test.
#include "support/fixture_library.h"
#include "support/session.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tv::testing;

namespace {

bool showing(const QJsonObject& dump, const char* name)
{
    // control gives an empty object for an unknown name, so a missing control reads as not
    // showing.
    return control(dump, QString::fromLatin1(name)).value(QStringLiteral("showing")).toBool();
}

int z(const QJsonObject& dump, const char* name)
{
    // A missing control reads as z 0.
    return control(dump, QString::fromLatin1(name)).value(QStringLiteral("z")).toInt();
}

} // namespace

// Dumps are taken at start, after 14 ticks, after the 15th tick and after 3 more. Panel33 must go
// away on exactly the 15th tick, and Timer1 must then be off.
TEST(StartUpSession, StartPictureCoversTheCountryMenuUntilTheFifteenthTick)
{
    FixtureLibrary lib;
    // Image75 reports its picture by the path relative to the library root, as written here.
    lib.writeBmp(QStringLiteral("IMAGES/start page.bmp"), {600, 575});
    const auto r = runSession(
        lib.root(), QStringLiteral("dump\ntick Timer1 14\ndump\ntick Timer1\ndump\ntick Timer1 3\ndump\n"));
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    ASSERT_EQ(r.dumps.size(), 4u);

    const auto& start = r.dumps[0];
    EXPECT_TRUE(showing(start, "Panel33"));
    EXPECT_EQ(control(start, QStringLiteral("Image75")).value(QStringLiteral("picture")).toString(),
              QStringLiteral("IMAGES/start page.bmp"));
    // The start picture on top, the country menu right beneath it, whatever the design order.
    const char* screens[] = {"FashionPanel7", "FashionPanel8", "FashionPanel10", "Panel6",
                             "FashionPanel4", "FashionPanel6", "FashionPanel5"};
    for (const char* s : screens) {
        // FashionPanel3 must lie above every other screen, while Panel33 lies above FashionPanel3.
        EXPECT_LT(z(start, s), z(start, "FashionPanel3")) << s;
    }
    EXPECT_GT(z(start, "Panel33"), z(start, "FashionPanel3"));

    EXPECT_TRUE(showing(r.dumps[1], "Panel33"));
    EXPECT_EQ(state(r.dumps[1], QStringLiteral("SplashTicks")).toInt(), 14);
    EXPECT_FALSE(showing(r.dumps[2], "Panel33"));
    EXPECT_EQ(state(r.dumps[2], QStringLiteral("SplashTicks")).toInt(), 15);
    // Three more ticks leave the count at 15, because Timer1 is disabled at the 15th tick.
    EXPECT_EQ(state(r.dumps[3], QStringLiteral("SplashTicks")).toInt(), 15) << "Timer1 stays off";
    EXPECT_FALSE(control(r.dumps[3], QStringLiteral("Timer1")).value(QStringLiteral("enabled")).toBool());
}

// Hovering a side-bar picture swaps in its twin. Moving onto the background Shape1 resets all four
// pictures, while moving onto Image3 resets only SEARCH. A normal picture ignores a click.
TEST(StartUpSession, SideBarHoverPairsAndResets)
{
    FixtureLibrary lib;
    const auto r = runSession(
        lib.root(),
        QStringLiteral("move Image13\ndump\n"                           // SEARCH highlighted
                       "move Image2\nmove Image12\nmove Image1\ndump\n" // all four highlighted
                       "move Shape1 3 300\ndump\n"                      // background resets all four
                       "move Image13\nmove Image2\nmove Image3\ndump\n" // band resets only SEARCH
                       "move Shape1 3 300\nclick Image1\ndump\n"));     // a normal picture takes no click
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    ASSERT_EQ(r.dumps.size(), 5u);
    // The SEARCH picture Image13 is hidden while its twin Image7 shows.
    EXPECT_FALSE(showing(r.dumps[0], "Image13"));
    EXPECT_TRUE(showing(r.dumps[0], "Image7"));
    for (const char* twin : {"Image7", "Image102", "Image112", "Image101"})
        EXPECT_TRUE(showing(r.dumps[1], twin)) << twin;
    for (const char* twin : {"Image7", "Image102", "Image112", "Image101"})
        EXPECT_FALSE(showing(r.dumps[2], twin)) << twin;
    for (const char* normal : {"Image13", "Image2", "Image12", "Image1"})
        EXPECT_TRUE(showing(r.dumps[2], normal)) << normal;
    EXPECT_FALSE(showing(r.dumps[3], "Image7"));
    EXPECT_TRUE(showing(r.dumps[3], "Image13"));
    EXPECT_TRUE(showing(r.dumps[3], "Image102")) << "the band resets SEARCH only";
    EXPECT_TRUE(showing(r.dumps[4], "Image1"));
    // A click on the normal picture must not end or resize the session, so the dump is still
    // written at width 1016.
    EXPECT_EQ(r.dumps[4].value(QStringLiteral("window")).toObject().value(QStringLiteral("width")).toInt(),
              1016);
}

// Clicking Image101 after hovering Image1 ends the program with status 0. The dump line after it
// never runs, so runSession reads no dumps.
TEST(StartUpSession, ExitEndsTheSessionAfterItsTwinIsSwappedIn)
{
    FixtureLibrary lib;
    const auto r = runSession(lib.root(), QStringLiteral("move Image1\nclick Image101\ndump\n"));
    EXPECT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    EXPECT_TRUE(r.dumps.empty()) << "nothing runs after EXIT";
}

// Clicking the main menu after 3 ticks hides Panel33 at once. The following 20 ticks leave
// SplashTicks at 3, which shows Timer1 has stopped counting.
TEST(StartUpSession, MainMenuTakesTheStartPictureAwayAtOnce)
{
    FixtureLibrary lib;
    const auto r = runSession(
        lib.root(), QStringLiteral("tick Timer1 3\nmove Image2\nclick Image102\ntick Timer1 20\ndump\n"));
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    EXPECT_FALSE(showing(r.last(), "Panel33"));
    EXPECT_EQ(state(r.last(), QStringLiteral("SplashTicks")).toInt(), 3);
    EXPECT_TRUE(showing(r.last(), "FashionPanel3"));
}

TEST(StartUpSession, PlacesAndWindowSizeFromTheLibrary)
{
    struct Case {
        const char* name;
        QByteArray resolution; // empty: no file
        bool radio1;
        bool radio2;
        const char* screenSize;
    };
    // The single-byte sign is read as a resolution. The two-byte UTF-8 form checks neither radio
    // button, and its ScreenSize is not checked.
    const Case cases[] = {
        {"no file", {}, true, false, "800\u00d7600"},
        {"800x600",
         QByteArray("800\xD7"
                    "600\r\n"),
         true, false, "800\u00d7600"},
        {"1024x768",
         QByteArray("1024\xD7"
                    "768\r\n"),
         false, true, "1024\u00d7768"},
        {"multi-byte sign",
         QByteArray("1024\xC3\x97"
                    "768\r\n"),
         false, false, nullptr},
    };
    for (const Case& c : cases) {
        FixtureLibrary lib;
        if (!c.resolution.isEmpty())
            lib.write(QStringLiteral("resolution.txt"), c.resolution);
        QByteArray uk;
        // Builds 41 UK lines with a leading-space name, x = i and y = 2i, so the table must hold
        // trimmed names such as "Place1".
        for (int i = 1; i <= 41; ++i)
            uk += QByteArray("  Place") + QByteArray::number(i) + "\t" + QByteArray::number(i) + "\t" +
                  QByteArray::number(2 * i) + "\tnote\r\n";
        lib.write(QStringLiteral("maps/blindmapUK.txt"), uk);
        lib.write(QStringLiteral("maps/blindmapUSA.txt"), QByteArray("Chicago\t300\t120\tWindy\r\n"));
        const auto r = runSession(lib.root(), QStringLiteral("dump\n"));
        ASSERT_EQ(r.exitCode, 0) << c.name << r.standardError.toStdString();
        const auto& d = r.last();
        EXPECT_EQ(control(d, QStringLiteral("RadioButton1")).value(QStringLiteral("checked")).toBool(),
                  c.radio1)
            << c.name;
        EXPECT_EQ(control(d, QStringLiteral("RadioButton2")).value(QStringLiteral("checked")).toBool(),
                  c.radio2)
            << c.name;
        if (c.screenSize) {
            EXPECT_EQ(state(d, QStringLiteral("ScreenSize")).toString(), QString::fromUtf8(c.screenSize))
                << c.name;
        }
        const auto window = d.value(QStringLiteral("window")).toObject();
        // The window is 1016 by 718 in every case, whatever the resolution file says.
        EXPECT_EQ(window.value(QStringLiteral("width")).toInt(), 1016) << c.name;
        EXPECT_EQ(window.value(QStringLiteral("height")).toInt(), 718) << c.name;

        const QJsonArray places = state(d, QStringLiteral("PlaceTable")).toArray();
        // 41 UK places and 1 USA place make 42. The USA place takes slot 101 rather than 42, and
        // it keeps its x of 300.
        ASSERT_EQ(places.size(), 42) << c.name;
        EXPECT_EQ(places[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Place1"));
        EXPECT_EQ(places[40].toObject().value(QStringLiteral("slot")).toInt(), 41);
        EXPECT_EQ(places[41].toObject().value(QStringLiteral("slot")).toInt(), 101);
        EXPECT_EQ(places[41].toObject().value(QStringLiteral("x")).toInt(), 300);
    }
}

TEST(StartUpSession, ABadCoordinateIsReportedAndStartUpGoesOn)
{
    FixtureLibrary lib;
    lib.write(QStringLiteral("maps/blindmapUK.txt"),
              QByteArray("London\t10\t20\tcapital\r\nLeeds\t1x\t5\tcity\r\nYork\t3\t4\tcity\r\n"));
    lib.write(QStringLiteral("maps/blindmapUSA.txt"), QByteArray("Boston\t7\t8\tport\r\n"));
    // With BLANK.htm present, FirstBlankPending turning false shows that the steps after the maps
    // ran.
    lib.write(QStringLiteral("BLANK.htm"), QByteArray("<html></html>"));
    const auto r = runSession(lib.root(), QStringLiteral("settle\ndump\n"));
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    const auto& d = r.last();
    const QJsonArray errors = d.value(QStringLiteral("errors")).toArray();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].toString().contains(QStringLiteral("blindmapUK.txt")))
        << errors[0].toString().toStdString();
    EXPECT_TRUE(errors[0].toString().contains(QStringLiteral("2"))) << "names the line";
    const QJsonArray places = state(d, QStringLiteral("PlaceTable")).toArray();
    ASSERT_EQ(places.size(), 2) << "London, then the USA file; the bad line's slot stays empty";
    EXPECT_EQ(places[1].toObject().value(QStringLiteral("slot")).toInt(), 101);
    EXPECT_EQ(state(d, QStringLiteral("ScreenSize")).toString(), QStringLiteral("800\u00d7600"));
    EXPECT_FALSE(state(d, QStringLiteral("FirstBlankPending")).toBool()) << "later steps ran";
}

// Points HOME and the XDG directories at a fresh temporary tree, then runs a session that reaches
// a topic page. Afterwards nothing new may exist there, and the library listing must be unchanged.
TEST(StartUpSession, WritesNothingToHomeOrTheLibrary)
{
    FixtureLibrary lib;
    lib.writeReadingBasics();
    QTemporaryDir home;
    QProcessEnvironment env;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const QString dir = home.path() + QLatin1Char('/') + QString::fromLatin1(var);
        QDir().mkpath(dir);
        env.insert(QString::fromLatin1(var), dir);
    }
    // The listing is recursive, includes hidden entries and is sorted, so two listings of the same
    // tree compare equal.
    auto listing = [](const QString& root) {
        QStringList all;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
        all.sort();
        return all;
    };
    const QStringList before = listing(lib.root());
    const auto r = runSession(
        lib.root(),
        QStringLiteral(
            "settle\ntick Timer1 15\nmove flag12\nclick flag22\nmove menu11\nclick menu21\nsettle\n"),
        env);
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    QStringList written = listing(home.path());
    written.removeIf([&](const QString& p) { // the five empty directories made above
        return env.contains(QFileInfo(p).fileName()) && QFileInfo(p).isDir();
    });
    EXPECT_TRUE(written.isEmpty()) << written.join(QLatin1Char('\n')).toStdString();
    // Compared with the listing taken before the run, so any file added, removed or renamed in the
    // library fails the test.
    EXPECT_EQ(listing(lib.root()), before);
}
