// The HTML view reports where it is in the system's own terms, whatever
// directory the library lies in, and its pages find their files the way the
// system finds its own: without regard to letter case, never outside the library.
#include "app/library/content_library.h"
#include "support/fixture_library.h"
#include "ui/toolkit/control_registry.h"
#include "ui/toolkit/html_view.h"

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <gtest/gtest.h>

namespace tv::tk {
namespace {

// Fixture shared by every test. The constructor writes the same small library each time: two pages
// in upper-case folders, a 12×8 bitmap, and two files placed beside the library root rather than
// inside it.
class HtmlViewTest : public ::testing::Test {
  protected:
    HtmlViewTest()
    {
        // The library root "USA teachers/UK" contains a space. The folders and names are stored in
        // upper case, so the case tests can address them in other cases.
        lib.writePage(QStringLiteral("UK/GEOGRAPHY/PHYSICAL AND HUMAN GEOGRAPHY.htm"),
                      QStringLiteral("geography"));
        lib.writePage(QStringLiteral("UK/HISTORY/TIMELINE.htm"), QStringLiteral("timeline"));
        lib.writeBmp(QStringLiteral("IMAGES/Flag.bmp"), {12, 8});
        // "../" puts these files next to the root, outside the library.
        // NeverShowsAFileOutsideTheLibrary checks that they never load.
        lib.write(QStringLiteral("../secret.htm"), "secret");
        lib.writeBmp(QStringLiteral("../secret.bmp"), {12, 8});
    }

    // Every arrival appends the view's LocationURL to arrivals. The tests count that list to know
    // when a navigation has finished.
    HtmlView* makeView()
    {
        view = new HtmlView(ctx, &window, QStringLiteral("PHTML1"), {0, 0, 300, 200},
                            makeSharedProfile(&window, library), library);
        view->setOnAfterNavigate([this] { arrivals << QString::fromStdString(view->LocationURL()); });
        window.show();
        return view;
    }

    // Waits up to 10 s for a new arrival and no pending navigation. A failed ASSERT_TRUE here only
    // returns from this helper, so the calling test carries on after it.
    void open(const char* homepage)
    {
        const qsizetype before = arrivals.size();
        view->Homepage = homepage;
        view->ShowHomepage();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return arrivals.size() > before && !view->navigationPending(); }, 10000));
    }

    // Runs the script in the page and spins the event loop until its callback fires. A non-string
    // result comes back through QVariant::toString, and a timeout yields an empty string.
    QString evaluate(const QString& script)
    {
        QVariant result;
        bool done = false;
        view->page()->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000)) << script.toStdString();
        return result.toString();
    }

    // Navigates by clicking a made-up anchor, so the address goes through the page's own link
    // handling.
    void follow(const QString& href)
    {
        evaluate(QStringLiteral("var a=document.createElement('a');a.href='%1';document.body.appendChild(a);"
                                "a.click();")
                     .arg(href));
    }

    // The members are constructed in declaration order. library reads lib.root() and ctx refers to
    // dispatcher and registry, so those must be declared before the members that use them.
    testing::FixtureLibrary lib{QStringLiteral("USA teachers/UK")};
    ContentLibrary library{lib.root()};
    Dispatcher dispatcher;
    ControlRegistry registry;
    ControlContext ctx{dispatcher, registry};
    QWidget window;
    HtmlView* view = nullptr;
    QStringList arrivals;
};

TEST_F(HtmlViewTest, ReportsLocationsAsIfTheLibraryLayAtItsFixedRoot)
{
    makeView();
    view->Homepage = "C:\\Tessavelle\\UK\\GEOGRAPHY\\PHYSICAL AND HUMAN GEOGRAPHY.htm";
    view->ShowHomepage();
    // Arrival is asynchronous: ShowHomepage returns before any arrival is recorded.
    EXPECT_TRUE(arrivals.isEmpty()) << "nothing has arrived while ShowHomepage runs";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !arrivals.isEmpty(); }, 10000));
    EXPECT_EQ(view->LocationURL(),
              "file:///C:/Tessavelle/UK/GEOGRAPHY/PHYSICAL%20AND%20HUMAN%20GEOGRAPHY.htm");
    EXPECT_EQ(view->LocationName(), "PHYSICAL AND HUMAN GEOGRAPHY");
    EXPECT_EQ(evaluate(QStringLiteral("document.body.innerText")), QStringLiteral("geography"));

    // Only the first '#' starts the fragment, so the fragment is "top#top". With a fragment
    // present, LocationName keeps the whole tail, ".htm#top#top" included, instead of dropping
    // ".htm".
    view->Homepage += "#top#top";
    view->ShowHomepage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrivals.size() == 2; }, 10000));
    EXPECT_EQ(view->LocationName(), "PHYSICAL AND HUMAN GEOGRAPHY.htm#top#top");
    EXPECT_TRUE(arrivals.last().endsWith(QStringLiteral(".htm#top#top")));
    view->ShowHomepage(); // the same fragment again changes no address, yet arrives
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrivals.size() == 3; }, 10000));

    // The same address again is an arrival too.
    view->Homepage = "C:\\Tessavelle\\UK\\GEOGRAPHY\\PHYSICAL AND HUMAN GEOGRAPHY.htm";
    // Two calls 50 ms apart. The test only needs at least four arrivals and nothing pending, so
    // the second call may or may not give an arrival of its own.
    view->ShowHomepage();
    QTest::qWait(50);
    view->ShowHomepage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return arrivals.size() >= 4 && !view->navigationPending(); }, 10000));
}

TEST_F(HtmlViewTest, BackFromAFragmentArrivesOnceWhereItGoes)
{
    makeView();
    open("C:\\Tessavelle\\UK\\HISTORY\\TIMELINE.htm");
    open("C:\\Tessavelle\\UK\\GEOGRAPHY\\PHYSICAL AND HUMAN GEOGRAPHY.htm#top#top");
    const qsizetype before = arrivals.size();
    view->GoBack();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return arrivals.size() > before && !view->navigationPending(); }, 10000));
    // The extra wait gives a duplicate arrival time to appear before the list is checked.
    QTest::qWait(100);
    // Joining with " | " makes a duplicate show plainly in the failure message, for example
    // "…TIMELINE.htm | …TIMELINE.htm".
    EXPECT_EQ(arrivals.mid(before).join(QStringLiteral(" | ")).toStdString(),
              "file:///C:/Tessavelle/UK/HISTORY/TIMELINE.htm");
}

TEST_F(HtmlViewTest, FindsFilesWithoutRegardToCaseAndKeepsTheLettersAsWritten)
{
    makeView();
    // The library's folders are upper case; the system, or a page, may write them otherwise.
    open("c:\\tessavelle\\uk\\geography\\physical and human geography.htm");
    EXPECT_EQ(evaluate(QStringLiteral("document.body.innerText")), QStringLiteral("geography"));
    // The fixed root keeps its own spelling, C:/Tessavelle. Everything after it keeps the letters
    // the caller wrote, even though the files on disk are upper case.
    EXPECT_EQ(view->LocationURL(),
              "file:///C:/Tessavelle/uk/geography/physical%20and%20human%20geography.htm");
    EXPECT_EQ(view->LocationName(), "physical and human geography");

    // A picture named in another case shows.
    evaluate(QStringLiteral("var i=new Image();i.src='../../images/FLAG.BMP';document.body.appendChild(i);"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return evaluate(QStringLiteral("String(document.images[0].naturalWidth)")) ==
                   QStringLiteral("12");
        },
        10000));

    // A relative link in another case, and an absolute address under the fixed root, both arrive.
    follow(QStringLiteral("../History/Timeline.HTM"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrivals.size() == 2 && !view->navigationPending(); }, 10000));
    EXPECT_EQ(arrivals.last().toStdString(), "file:///C:/Tessavelle/uk/History/Timeline.HTM");
    EXPECT_EQ(evaluate(QStringLiteral("document.body.innerText")), QStringLiteral("timeline"));
    follow(QStringLiteral("file:///C:/Tessavelle/UK/GEOGRAPHY/PHYSICAL%20AND%20HUMAN%20GEOGRAPHY.htm#top"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrivals.size() == 3 && !view->navigationPending(); }, 10000));
    EXPECT_EQ(arrivals.last().toStdString(),
              "file:///C:/Tessavelle/UK/GEOGRAPHY/PHYSICAL%20AND%20HUMAN%20GEOGRAPHY.htm#top");
}

// The page declares no charset. The two high bytes only read as the expected ň and Š when the view
// decodes the page as Windows-1250.
TEST_F(HtmlViewTest, APageWithoutACharsetReadsAsWindows1250)
{
    lib.write(QStringLiteral("PLZEN.htm"), QByteArray("<html><body>Plze\xF2 \x8Akoda</body></html>"));
    makeView();
    open("C:\\Tessavelle\\PLZEN.htm");
    EXPECT_EQ(evaluate(QStringLiteral("document.body.innerText")), QStringLiteral("Plze\u0148 \u0160koda"));
}

TEST_F(HtmlViewTest, NeverShowsAFileOutsideTheLibrary)
{
    makeView();
    // The ".." would lead above the root, so whatever loads must not carry the file's text.
    open("C:\\Tessavelle\\..\\secret.htm");
    EXPECT_FALSE(evaluate(QStringLiteral("document.body.innerText")).contains(QStringLiteral("secret")));

    open("C:\\Tessavelle\\UK\\HISTORY\\TIMELINE.htm");
    // These are real local file URLs of the temporary directory, not the C:/Tessavelle form. The
    // refusal is therefore tested on the actual paths.
    const QString outside = QUrl::fromLocalFile(lib.root() + QStringLiteral("/../secret.htm")).toString();
    follow(outside);
    const QString picture = QUrl::fromLocalFile(lib.root() + QStringLiteral("/../secret.bmp")).toString();
    evaluate(QStringLiteral("var i=new Image();i.src='%1';document.body.appendChild(i);").arg(picture));
    // A refused navigation produces no arrival to wait for, so a fixed pause is used. Then the
    // address must still be the timeline's and the image must have width 0, meaning it never
    // loaded.
    QTest::qWait(300);
    EXPECT_EQ(view->LocationURL(), "file:///C:/Tessavelle/UK/HISTORY/TIMELINE.htm");
    EXPECT_EQ(evaluate(QStringLiteral("String(document.images[0].naturalWidth)")), QStringLiteral("0"));
    EXPECT_EQ(evaluate(QStringLiteral("document.body.innerText")), QStringLiteral("timeline"));
}

} // namespace
} // namespace tv::tk
