// End-to-end reading: menus, OpenTopic, the page view's arrivals and the tool
// bar, with the real engine over small libraries written for each test.
#include "support/fixture_library.h"
#include "support/session.h"

#include <QJsonArray>
#include <QSet>
#include <gtest/gtest.h>

using namespace tv::testing;

namespace {

// Picks UK, then GEOGRAPHY, from the main menu. Each pick moves the pointer over a plain control
// so that its highlighted twin shows, then clicks that twin, the way the flag hover checks further
// down expect.
const QString kMenuToUkGeography = QStringLiteral("move Image2\nclick Image102\n"
                                                  "move flag12\nclick flag22\n"
                                                  "move menu11\nclick menu21\n");

// Finds a control's record in a session dump by its Latin-1 name; the helpers below each read one
// field of that record.
QJsonObject ctl(const QJsonObject& dump, const char* name)
{
    return control(dump, QString::fromLatin1(name));
}

// Reads one named field of the dump's reader state as a string, such as CurrentCountry or
// ViewMode.
QString str(const QJsonObject& dump, const char* field)
{
    return state(dump, QString::fromLatin1(field)).toString();
}

// The dump's showing flag; some checks read the separate visible field instead.
bool showing(const QJsonObject& dump, const char* name)
{
    return ctl(dump, name).value(QStringLiteral("showing")).toBool();
}

// Stacking order; QJsonValue::toInt gives 0 for a missing or non-number value, so an absent
// control counts as the bottom.
int z(const QJsonObject& dump, const char* name)
{
    return ctl(dump, name).value(QStringLiteral("z")).toInt();
}

// The page screen's caption, holding the breadcrumb and the page name.
QString title(const QJsonObject& dump)
{
    return ctl(dump, "FashionPanel6").value(QStringLiteral("title")).toString();
}

// A set, so the checks do not depend on the order the folder listing gives.
QSet<QString> items(const QJsonObject& dump)
{
    QSet<QString> s;
    for (const QJsonValue& v : ctl(dump, "LB2").value(QStringLiteral("items")).toArray())
        s.insert(v.toString());
    return s;
}

// The MAP place counts as active when Image47 lies above both Image73 and Image78; Image78 rising
// above it is how read me greys it.
bool mapActive(const QJsonObject& d)
{
    return z(d, "Image47") > z(d, "Image73") && z(d, "Image47") > z(d, "Image78");
}

// The screen the learner sees: the topmost of the nine.
QString frontScreen(const QJsonObject& d)
{
    QString best;
    // Starting at -1 lets the first listed screen win even at z 0, and the strict comparison keeps
    // the earlier screen on a tie.
    int bestZ = -1;
    for (const char* s : {"FashionPanel7", "FashionPanel8", "FashionPanel10", "Panel6", "FashionPanel3",
                          "FashionPanel4", "FashionPanel6", "FashionPanel5"}) {
        if (z(d, s) > bestZ) {
            bestZ = z(d, s);
            best = QString::fromLatin1(s);
        }
    }
    return best;
}

// Runs the road to UK GEOGRAPHY and checks three moments: just opened, after ten ticks of timer
// T1, and after one more tick, when loading has ended. It is shared so that a library at another
// path must give the very same results.
void expectTypicalRoad(const FixtureLibrary& lib)
{
    const auto r =
        runSession(lib.root(), QStringLiteral("settle\n") + kMenuToUkGeography +
                                   QStringLiteral("dump\ntick T1 10\ndump\ntick T1\nsettle\ndump\n"));
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    ASSERT_EQ(r.dumps.size(), 3u);
    const auto& opened = r.dumps[0];
    EXPECT_EQ(str(opened, "CurrentCountry"), QStringLiteral("UK"));
    EXPECT_EQ(str(opened, "CurrentTopic"), QStringLiteral("GEOGRAPHY"));
    EXPECT_EQ(str(opened, "CurrentPage"), QStringLiteral("PHYSICAL AND HUMAN GEOGRAPHY"));
    // In the first dump the caption carries a leading "> "; the finished caption checked below
    // drops it.
    EXPECT_EQ(title(opened), QStringLiteral("> UK > GEOGRAPHY > PHYSICAL AND HUMAN GEOGRAPHY"));
    EXPECT_EQ(items(opened),
              (QSet<QString>{QStringLiteral("PHYSICAL AND HUMAN GEOGRAPHY"), QStringLiteral("CLIMATE")}));
    // The page screen is already in front while the loading box, FashionPanel9, covers the hidden
    // view.
    EXPECT_EQ(frontScreen(opened), QStringLiteral("FashionPanel6"));
    EXPECT_FALSE(showing(opened, "PHTML1"));
    EXPECT_TRUE(showing(opened, "FashionPanel9"));
    EXPECT_TRUE(mapActive(opened));
    EXPECT_EQ(str(opened, "ViewMode"), QStringLiteral("noslides"));

    const auto& tenTicks = r.dumps[1];
    EXPECT_FALSE(showing(tenTicks, "PHTML1"));
    // Ten ticks move the gauge to 10 and still leave the view hidden, so loading needs eleven; the
    // other tests tick 11 times for that reason.
    EXPECT_EQ(ctl(tenTicks, "Gauge1").value(QStringLiteral("position")).toInt(), 10);

    const auto& done = r.dumps[2];
    EXPECT_TRUE(showing(done, "PHTML1"));
    EXPECT_FALSE(showing(done, "FashionPanel9"));
    // On the eleventh tick the gauge returns to 0 and T1 is switched off.
    EXPECT_EQ(ctl(done, "Gauge1").value(QStringLiteral("position")).toInt(), 0);
    EXPECT_FALSE(ctl(done, "T1").value(QStringLiteral("enabled")).toBool());
    EXPECT_EQ(title(done), QStringLiteral("UK > GEOGRAPHY > PHYSICAL AND HUMAN GEOGRAPHY"));
    // The location is written under C:/Tessavelle, with each space as %20.
    EXPECT_EQ(ctl(done, "PHTML1").value(QStringLiteral("locationURL")).toString(),
              QStringLiteral("file:///C:/Tessavelle/UK/GEOGRAPHY/PHYSICAL%20AND%20HUMAN%20GEOGRAPHY.htm"));
    // The view shows a blank page before this one, and that first blank page must not be taken as
    // a return to the country menu, FashionPanel3.
    EXPECT_EQ(frontScreen(done), QStringLiteral("FashionPanel6"))
        << "the first blank page did not send us back";
    EXPECT_TRUE(done.value(QStringLiteral("errors")).toArray().isEmpty());
}

} // namespace

TEST(ReadingSession, TheTypicalRoad)
{
    FixtureLibrary lib;
    lib.writeReadingBasics();
    expectTypicalRoad(lib);
}

// The directories above this library hold a country key and BLANK. The same road must still pass,
// so none of them may set the country or topic or send the view back to the menu.
TEST(ReadingSession, ALibraryUnderAPathNamingCountriesReadsTheSame)
{
    FixtureLibrary lib(QStringLiteral("UKteacher/USA BLANK/Tessavelle"));
    lib.writeReadingBasics();
    expectTypicalRoad(lib);
}

TEST(ReadingSession, ALibraryWrittenInOtherLettersReadsTheSame)
{
    // Libraries are written on file systems that ignore letter case; the
    // reader's keys still read the paths as the system writes them.
    FixtureLibrary lib;
    // The blank page is written in lower case, and BACK must still reach it and have it
    // recognized.
    lib.write(QStringLiteral("blank.htm"), QByteArray("<html><body></body></html>\r\n"));
    lib.writePage(QStringLiteral("Uk/Geography/Physical and Human Geography.htm"));
    lib.writePage(QStringLiteral("Uk/Geography/Climate.htm"));
    // Eleven ticks end loading before the first dump; after that comes one BACK click.
    const auto r = runSession(lib.root(), QStringLiteral("settle\n") + kMenuToUkGeography +
                                              QStringLiteral("settle\ntick T1 11\ndump\n"
                                                             "move Image8\nclick Image8\nsettle\ndump\n"));
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    ASSERT_EQ(r.dumps.size(), 2u);
    const auto& done = r.dumps[0];
    // The caption spells country and topic as the keys do, while the list keeps the files' own
    // spelling.
    EXPECT_EQ(title(done), QStringLiteral("UK > GEOGRAPHY > PHYSICAL AND HUMAN GEOGRAPHY"));
    EXPECT_EQ(items(done),
              (QSet<QString>{QStringLiteral("Physical and Human Geography"), QStringLiteral("Climate")}));
    EXPECT_EQ(frontScreen(done), QStringLiteral("FashionPanel6")) << "the first blank page was seen as blank";
    EXPECT_EQ(frontScreen(r.dumps[1]), QStringLiteral("FashionPanel3")) << "BACK reached the blank page";
    EXPECT_TRUE(r.dumps[1].value(QStringLiteral("errors")).toArray().isEmpty());
}

TEST(ReadingSession, MapButtonAndPseudoTopics)
{
    FixtureLibrary lib;
    lib.writeReadingBasics();
    // Four trips from the main menu: USA GEOGRAPHY, USA TESTS, the contents entry menu29, and the
    // read me flag flag28.
    const auto r = runSession(
        lib.root(), QStringLiteral("move Image2\nclick Image102\nmove flag11\nclick flag21\nmove "
                                   "menu11\nclick menu21\nsettle\ndump\n"
                                   "move Image2\nclick Image102\nmove flag11\nclick flag21\nmove "
                                   "menu17\nclick menu27\nsettle\ndump\n"
                                   "move Image2\nclick Image102\nmove flag11\nclick flag21\nmove "
                                   "menu19\nclick menu29\nsettle\ndump\n"
                                   "move Image2\nclick Image102\nmove flag18\nclick flag28\nsettle\ndump\n"));
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    ASSERT_EQ(r.dumps.size(), 4u);
    EXPECT_FALSE(mapActive(r.dumps[0])) << "GEOGRAPHY for USA";
    // USA TESTS has an empty start page in the menu table, so it opens the first page the folder
    // lists.
    EXPECT_TRUE(mapActive(r.dumps[1])) << "TESTS for USA";
    EXPECT_EQ(str(r.dumps[1], "CurrentPage"), QStringLiteral("QUIZ ONE")) << "the first page listed";
    EXPECT_TRUE(mapActive(r.dumps[2])) << "contents keeps the MAP place";
    // The caption is the bare page name after a space, since the contents location holds neither a
    // country key nor a topic key.
    EXPECT_EQ(title(r.dumps[2]), QStringLiteral(" contents")) << "the arrival names the page";
    EXPECT_GT(z(r.dumps[3], "Image78"), z(r.dumps[3], "Image47")) << "readme greys the MAP place";
    EXPECT_EQ(ctl(r.dumps[3], "Edit2").value(QStringLiteral("text")).toString(), QStringLiteral(" read me"));
    EXPECT_EQ(str(r.dumps[3], "CurrentCountry"), QStringLiteral("USA")) << "read me asks for no country";
}

TEST(ReadingSession, BackToTheBlankPageAndTop)
{
    FixtureLibrary lib;
    lib.writeReadingBasics();
    // Two TOP clicks on Image74, then three BACK clicks on Image8, which must end on the blank
    // page the view started from.
    const auto r = runSession(
        lib.root(),
        QStringLiteral("settle\n") + kMenuToUkGeography +
            QStringLiteral(
                "settle\ntick T1 11\n"
                "move Image74\nclick Image74\nsettle\nclick Image74\nsettle\ndump\n"
                "move Image8\nclick Image8\nsettle\nclick Image8\nsettle\nclick Image8\nsettle\ndump\n"));
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    ASSERT_EQ(r.dumps.size(), 2u);
    const auto& top = r.dumps[0];
    // The homepage keeps every piled-up #top, while the page field shows the bare name, as in
    // PageNameFromLocationName's cases.
    EXPECT_TRUE(ctl(top, "PHTML1")
                    .value(QStringLiteral("homepage"))
                    .toString()
                    .endsWith(QStringLiteral("PHYSICAL AND HUMAN GEOGRAPHY.htm#top#top#top#top")));
    EXPECT_EQ(ctl(top, "Edit2").value(QStringLiteral("text")).toString(),
              QStringLiteral(" PHYSICAL AND HUMAN GEOGRAPHY"));
    EXPECT_EQ(title(top), QStringLiteral("UK > GEOGRAPHY > PHYSICAL AND HUMAN GEOGRAPHY"));

    const auto& back = r.dumps[1];
    // A location holding BLANK brings the country menu, FashionPanel3, back to the front and greys
    // BACK.
    EXPECT_TRUE(ctl(back, "PHTML1")
                    .value(QStringLiteral("locationURL"))
                    .toString()
                    .contains(QStringLiteral("BLANK")));
    EXPECT_EQ(frontScreen(back), QStringLiteral("FashionPanel3"));
    EXPECT_GT(z(back, "Image10"), z(back, "Image8")) << "BACK greyed";
    EXPECT_EQ(items(back),
              (QSet<QString>{QStringLiteral("PHYSICAL AND HUMAN GEOGRAPHY"), QStringLiteral("CLIMATE")}))
        << "refilled from the current folder";
}

TEST(ReadingSession, FollowingLinksRewritesCountryTopicAndList)
{
    FixtureLibrary lib;
    lib.writeReadingBasics();
    // Big link blocks at known places, so a click in the view lands on them.
    lib.writePage(
        QStringLiteral("UK/GEOGRAPHY/PHYSICAL AND HUMAN GEOGRAPHY.htm"),
        QStringLiteral("<a style=\"display:block;height:100px\" "
                       "href=\"../../ENGLAND/HISTORY/AN%20OUTLINE%20OF%20ENGLISH%20HISTORY.htm\">E</a>"
                       "<a style=\"display:block;height:100px\" href=\"../FACTS.htm\">F</a>"));
    lib.writePage(QStringLiteral("UK/FACTS.htm"));
    // The click at y 50 lands in the first 100-pixel block, the England link. After BACK, the
    // click at y 150 lands in the second block, the FACTS link one folder up.
    const auto r =
        runSession(lib.root(), QStringLiteral("settle\n") + kMenuToUkGeography +
                                   QStringLiteral("settle\ntick T1 11\nsettle\n"
                                                  "move PHTML1 60 50\nclick PHTML1 60 50\nsettle\ndump\n"
                                                  "move Image8\nclick Image8\nsettle\n"
                                                  "move PHTML1 60 150\nclick PHTML1 60 150\nsettle\ndump\n"));
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    ASSERT_EQ(r.dumps.size(), 2u);
    const auto& england = r.dumps[0];
    EXPECT_EQ(str(england, "CurrentCountry"), QStringLiteral("ENGLAND"));
    EXPECT_EQ(str(england, "CurrentTopic"), QStringLiteral("HISTORY"));
    // Following a link rewrites country, topic, caption and list from the new location, but
    // CurrentPage keeps the page the menu opened.
    EXPECT_EQ(str(england, "CurrentPage"), QStringLiteral("PHYSICAL AND HUMAN GEOGRAPHY"))
        << "links leave it";
    EXPECT_EQ(title(england), QStringLiteral("ENGLAND > HISTORY > AN OUTLINE OF ENGLISH HISTORY"));
    EXPECT_EQ(items(england),
              (QSet<QString>{QStringLiteral("AN OUTLINE OF ENGLISH HISTORY"), QStringLiteral("THE TUDORS")}));

    const auto& facts = r.dumps[1];
    EXPECT_EQ(str(facts, "CurrentCountry"), QStringLiteral("UK"));
    // UK/FACTS.htm gives the country key UK but no topic key, matching the WALES/FACTS.htm case of
    // ReadLocation.
    EXPECT_EQ(title(facts), QStringLiteral(" FACTS"))
        << "a country key without a topic key gives no breadcrumb";
}

TEST(ReadingSession, SocietyIsBlockedForTheFourNationsAndHoverShowsOneHighlight)
{
    FixtureLibrary lib;
    // An empty library is enough here, because only menu hovers are checked. Moving from flag11 to
    // flag12 must leave flag22 as the only flag highlight.
    const auto r = runSession(
        lib.root(),
        QStringLiteral("move Image2\nclick Image102\nmove flag11\nmove flag12\ndump\n"
                       "move flag14\nclick flag24\nmove menu14\ndump\n"
                       "move Image2\nclick Image102\nmove flag11\nclick flag21\nmove menu14\ndump\n"));
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    ASSERT_EQ(r.dumps.size(), 3u);
    const auto& hover = r.dumps[0];
    EXPECT_TRUE(showing(hover, "flag22"));
    EXPECT_FALSE(showing(hover, "flag21"));
    EXPECT_TRUE(showing(hover, "flag11"));

    const auto& england = r.dumps[1];
    // For ENGLAND the grey sociE cover sits above the SOCIETY entry, so hovering menu14 brings no
    // highlight; for USA the cover is hidden and menu24 appears.
    EXPECT_TRUE(showing(england, "sociE"));
    EXPECT_GT(z(england, "sociE"), z(england, "menu14"));
    EXPECT_FALSE(showing(england, "menu24")) << "grey SOCIETY takes no hover";

    const auto& usa = r.dumps[2];
    EXPECT_FALSE(showing(usa, "sociE"));
    EXPECT_TRUE(showing(usa, "menu24"));
    EXPECT_FALSE(showing(usa, "menu29")) << "the first highlight on the topic menu hid the rim";
}

TEST(ReadingSession, FailuresGoToTheErrorReportAndTheViewerStaysAsItWas)
{
    FixtureLibrary lib;
    lib.writeReadingBasics();
    lib.remove(QStringLiteral("USA/TESTS/QUIZ ONE.htm"));
    // First comes TESTS for USA with its page removed. Then UK GEOGRAPHY is opened, the list is
    // opened with Image38, its selection is cleared by select LB2 -1, and the list is
    // double-clicked at y 400.
    const auto r = runSession(
        lib.root(),
        QStringLiteral(
            "move Image2\nclick Image102\nmove flag11\nclick flag21\nmove menu17\nclick menu27\ndump\n"
            "move Image2\nclick Image102\nmove flag12\nclick flag22\nmove menu11\nclick menu21\nsettle\ntick "
            "T1 11\n"
            "move Image38\nclick Image38\nselect LB2 -1\ndblclick LB2 10 400\ndump\n"));
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    ASSERT_EQ(r.dumps.size(), 2u);
    const auto& empty = r.dumps[0];
    // The failed open adds exactly one error and leaves the front screen and the loading box's
    // visible flag as they were.
    EXPECT_EQ(empty.value(QStringLiteral("errors")).toArray().size(), 1);
    EXPECT_EQ(frontScreen(empty), QStringLiteral("FashionPanel5")) << "the viewer is not brought forward";
    EXPECT_TRUE(ctl(empty, "FashionPanel9").value(QStringLiteral("visible")).toBool());
    EXPECT_FALSE(ctl(empty, "PHTML1").value(QStringLiteral("visible")).toBool());

    const auto& noSelection = r.dumps[1];
    // The double-click with nothing selected adds the second error, and the page already shown
    // stays current.
    EXPECT_EQ(noSelection.value(QStringLiteral("errors")).toArray().size(), 2);
    EXPECT_FALSE(showing(noSelection, "LB2")) << "the list was closed before the failing read";
    EXPECT_EQ(str(noSelection, "CurrentPage"), QStringLiteral("PHYSICAL AND HUMAN GEOGRAPHY"));
}

TEST(ReadingSession, PageListToolBarAndSlideshowEntry)
{
    FixtureLibrary lib;
    lib.writeReadingBasics();
    // Twenty-four more pages, PAGE 00 to PAGE 23 with the number padded to two digits, give the
    // list enough entries to scroll.
    for (int i = 0; i < 24; ++i)
        lib.writePage(QStringLiteral("UK/GEOGRAPHY/PAGE %1.htm").arg(i, 2, 10, QLatin1Char('0')));
    const auto r = runSession(
        lib.root(),
        QStringLiteral("settle\n") + kMenuToUkGeography +
            QStringLiteral(
                "settle\ntick T1 11\n"
                "move Image38\nclick Image38\ndump\n"      // the list opens over the view
                "select LB2 3\ndblclick LB2 10 30\ndump\n" // the entry under the pointer opens
                "tick T1 11\nsettle\nmove Image38\nclick Image38\nmove Image2\nclick Image102\ndump\n"
                "move flag12\nclick flag22\nmove menu16\nclick menu26\ndump\n"
                "move Image2\nclick Image102\nmove flag12\nclick flag22\nmove menu11\nclick menu21\nsettle\n"
                "move Image34\nclick Image34\ndump\n"));
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    ASSERT_EQ(r.dumps.size(), 5u);
    const auto& open = r.dumps[0];
    EXPECT_TRUE(showing(open, "LB2"));
    // While the list is open the view is hidden, and Image37 takes Image38's place.
    EXPECT_EQ(ctl(open, "LB2").value(QStringLiteral("topIndex")).toInt(), 1) << "opens scrolled by one entry";
    EXPECT_FALSE(showing(open, "PHTML1"));
    EXPECT_TRUE(showing(open, "Image37"));
    EXPECT_FALSE(showing(open, "Image38"));

    const auto& chosen = r.dumps[1];
    EXPECT_FALSE(showing(chosen, "LB2"));
    const QJsonArray list = ctl(chosen, "LB2").value(QStringLiteral("items")).toArray();
    const int chosenIndex = 1 + 1; // top index 1, second row under the pointer
    // The row under the pointer decides, not the earlier select LB2 3.
    EXPECT_EQ(str(chosen, "CurrentPage"), list[chosenIndex].toString());
    EXPECT_EQ(ctl(chosen, "Edit2").value(QStringLiteral("text")).toString(),
              QStringLiteral(" ") + list[chosenIndex].toString());
    EXPECT_TRUE(showing(chosen, "FashionPanel9")) << "the loading box runs again";

    const auto& menu = r.dumps[2];
    // MAIN MENU, Image102, hides the list and also brings the country menu forward.
    EXPECT_FALSE(ctl(menu, "LB2").value(QStringLiteral("visible")).toBool()) << "MAIN MENU closed the list";
    EXPECT_EQ(frontScreen(menu), QStringLiteral("FashionPanel3"));

    const auto& slides = r.dumps[3];
    // menu26 for UK opens FashionPanel5 and switches ViewMode from noslides to slideshow.
    EXPECT_EQ(frontScreen(slides), QStringLiteral("FashionPanel5"));
    EXPECT_EQ(ctl(slides, "FashionPanel5").value(QStringLiteral("title")).toString(),
              QStringLiteral("> UK > SLIDESHOW"));
    EXPECT_EQ(str(slides, "ViewMode"), QStringLiteral("slideshow"));
    EXPECT_TRUE(slides.value(QStringLiteral("errors")).toArray().isEmpty());

    const auto& stopped = r.dumps[4];
    // After the slideshow and a fresh UK GEOGRAPHY, clicking Image34 leaves BACK hidden, its grey
    // twin Image10 visible and Image34 at z 0.
    EXPECT_FALSE(ctl(stopped, "Image8").value(QStringLiteral("visible")).toBool()) << "BACK gone for good";
    EXPECT_TRUE(ctl(stopped, "Image10").value(QStringLiteral("visible")).toBool());
    EXPECT_EQ(z(stopped, "Image34"), 0);
}

TEST(ReadingSession, MissingPagesAndPseudoTopicsAreSkippedSilently)
{
    FixtureLibrary lib;
    lib.writeReadingBasics();
    // HISTORY for UK starts at TIMELINE, which this library lacks, so the added KINGS AND QUEENS
    // page is not the one the menu opens.
    lib.writePage(QStringLiteral("UK/HISTORY/KINGS AND QUEENS.htm")); // no TIMELINE page
    lib.remove(QStringLiteral("contents.htm"));
    const auto r =
        runSession(lib.root(), QStringLiteral("settle\n") + kMenuToUkGeography +
                                   QStringLiteral("settle\ntick T1 11\n"
                                                  "move Image2\nclick Image102\nmove flag12\nclick "
                                                  "flag22\nmove menu12\nclick menu22\nsettle\ndump\n"
                                                  "move Image2\nclick Image102\nmove flag12\nclick "
                                                  "flag22\nmove menu19\nclick menu29\nsettle\ndump\n"));
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    ASSERT_EQ(r.dumps.size(), 2u);
    const auto& noPage = r.dumps[0];
    EXPECT_TRUE(noPage.value(QStringLiteral("errors")).toArray().isEmpty());
    EXPECT_EQ(frontScreen(noPage), QStringLiteral("FashionPanel6"));
    // CurrentPage takes the missing start page, while the page field and the view stay with the
    // page shown before, and no error is reported.
    EXPECT_EQ(str(noPage, "CurrentPage"), QStringLiteral("TIMELINE"));
    EXPECT_EQ(ctl(noPage, "Edit2").value(QStringLiteral("text")).toString(),
              QStringLiteral(" PHYSICAL AND HUMAN GEOGRAPHY"))
        << "the page field keeps the page still shown";
    // The view is sent once more to the page it showed, and its arrival reads that page's folder.
    EXPECT_EQ(items(noPage),
              (QSet<QString>{QStringLiteral("PHYSICAL AND HUMAN GEOGRAPHY"), QStringLiteral("CLIMATE")}));
    EXPECT_TRUE(showing(noPage, "FashionPanel9")) << "the loading box still runs";

    const auto& noContents = r.dumps[1];
    EXPECT_TRUE(noContents.value(QStringLiteral("errors")).toArray().isEmpty());
    // With contents.htm removed, the contents entry reports nothing, leaves FashionPanel5 in front
    // and keeps the topic of the page shown again.
    EXPECT_EQ(frontScreen(noContents), QStringLiteral("FashionPanel5"));
    EXPECT_EQ(str(noContents, "CurrentTopic"), QStringLiteral("GEOGRAPHY")) << "re-shown page's topic";
}
