// The HTML view reports where it is in the system's own terms, whatever
// directory the library lies in.
#include "app/library/content_library.h"
#include "support/fixture_library.h"
#include "ui/toolkit/control_registry.h"
#include "ui/toolkit/html_view.h"

#include <QTest>
#include <QWebEngineProfile>
#include <gtest/gtest.h>

namespace tv::tk {
namespace {

TEST(HtmlView, ReportsLocationsAsIfTheLibraryLayAtItsFixedRoot)
{
    testing::FixtureLibrary lib(QStringLiteral("USA teachers/UK"));
    lib.writePage(QStringLiteral("UK/GEOGRAPHY/PHYSICAL AND HUMAN GEOGRAPHY.htm"));
    ContentLibrary library(lib.root());
    Dispatcher dispatcher;
    ControlRegistry registry;
    ControlContext ctx{dispatcher, registry};
    QWidget window;
    auto* profile = makeSharedProfile(&window);
    auto* view = new HtmlView(ctx, &window, QStringLiteral("PHTML1"), {0, 0, 300, 200}, profile, library);
    QStringList arrivals;
    view->setOnAfterNavigate([&] { arrivals << QString::fromStdString(view->LocationURL()); });
    window.show();

    // The folder's case differs from the path the system builds.
    view->Homepage = "c:\\tessavelle\\uk\\geography\\physical and human geography.htm";
    view->ShowHomepage();
    EXPECT_TRUE(arrivals.isEmpty()) << "nothing has arrived while ShowHomepage runs";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !arrivals.isEmpty(); }, 10000));
    EXPECT_EQ(view->LocationURL(),
              "file:///C:/Tessavelle/UK/GEOGRAPHY/PHYSICAL%20AND%20HUMAN%20GEOGRAPHY.htm");
    EXPECT_EQ(view->LocationName(), "PHYSICAL AND HUMAN GEOGRAPHY");

    view->Homepage += "#top#top";
    view->ShowHomepage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return arrivals.size() == 2; }, 10000));
    EXPECT_EQ(view->LocationName(), "PHYSICAL AND HUMAN GEOGRAPHY.htm#top#top");
    EXPECT_TRUE(arrivals.last().endsWith(QStringLiteral(".htm#top#top")));
    view->ShowHomepage(); // the same fragment again changes no address, yet arrives
    EXPECT_TRUE(QTest::qWaitFor([&] { return arrivals.size() == 3; }, 10000));

    // The same address again is an arrival too.
    view->Homepage = "C:\\Tessavelle\\UK\\GEOGRAPHY\\PHYSICAL AND HUMAN GEOGRAPHY.htm";
    view->ShowHomepage();
    QTest::qWait(50);
    view->ShowHomepage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return arrivals.size() >= 4 && !view->navigationPending(); }, 10000));

    // A path above the root never reaches outside the library.
    view->Homepage = "C:\\Tessavelle\\..\\..\\etc\\hostname";
    EXPECT_FALSE(view->urlForHomepage().isLocalFile());
}

} // namespace
} // namespace tv::tk
