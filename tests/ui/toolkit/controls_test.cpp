// The toolkit's promises, on real widgets: stacking, mouse delivery, pictures.
#include "ui/toolkit/control_registry.h"
#include "ui/toolkit/gauge.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/panel.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/timer.h"

#include <QTest>
#include <gtest/gtest.h>

namespace tv::tk {
namespace {

// Each test gets a fresh 400 by 300 window. Handler failures that the dispatcher reports are
// collected in reports.
class ToolkitTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        dispatcher.setSink([this](const QString& m) { reports << m; });
        window.resize(400, 300);
    }
    void show()
    {
        window.show();
        // The ASSERT returns only from show, so a test goes on even if the window never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // childAt returns the topmost child at a point in window coordinates, which is the widget a
    // real click would reach.
    QWidget* hit(QPoint p) { return window.childAt(p); }

    Dispatcher dispatcher;
    ControlRegistry registry;
    // Declared after dispatcher and registry because members are built in order, and ctx refers to
    // both.
    ControlContext ctx{dispatcher, registry};
    QWidget window;
    QStringList reports;
};

// Pictures always stay below the panel, whatever order they are made or raised in. Raising a
// picture lifts it only above the other pictures, and lowering the panel stops it just above them.
TEST_F(ToolkitTest, WindowedControlsStayAbovePicturesWhateverTheOrder)
{
    auto* panel = new Panel(ctx, &window, QStringLiteral("Panel1"), {0, 0, 100, 100}, Qt::blue);
    auto* a = new Picture(ctx, &window, QStringLiteral("A"), {0, 0, 100, 100});
    auto* b = new Picture(ctx, &window, QStringLiteral("B"), {0, 0, 100, 100});
    EXPECT_LT(zIndex(a), zIndex(panel)) << "a picture made after a panel still lies beneath it";
    BringToFront(a);
    EXPECT_GT(zIndex(a), zIndex(b));
    EXPECT_LT(zIndex(a), zIndex(panel));
    SendToBack(panel);
    EXPECT_GT(zIndex(panel), zIndex(a)) << "a panel sinks only to just above the pictures";
    EXPECT_GT(zIndex(panel), zIndex(b));
    SendToBack(a);
    EXPECT_EQ(zIndex(a), 0);
}

TEST_F(ToolkitTest, ADisabledPictureLetsTheClickThroughToThePictureBeneath)
{
    int beneath = 0, above = 0;
    auto* lower = new Picture(ctx, &window, QStringLiteral("Lower"), {10, 10, 40, 40});
    auto* upper = new Picture(ctx, &window, QStringLiteral("Upper"), {10, 10, 40, 40});
    lower->setOnClick([&] { ++beneath; });
    upper->setOnClick([&] { ++above; });
    show();
    // The picture is disabled after the window shows. The click at (20, 20) must reach the lower
    // picture, and childAt must skip the disabled one.
    upper->setEnabledFlag(false);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(hit({20, 20}), lower);
    EXPECT_EQ(beneath, 1);
    EXPECT_EQ(above, 0);
}

TEST_F(ToolkitTest, MouseMovesReachOnlyTheControlUnderThePointer)
{
    int panelMoves = 0;
    auto* panel = new Panel(ctx, &window, QStringLiteral("Panel1"), {0, 0, 200, 200}, Qt::blue);
    panel->setOnMouseMove([&](int, int) { ++panelMoves; });
    // Quiet covers (50, 50) to (90, 90) inside the panel. The moves to (60, 60) and (65, 65) land
    // on it, and it does not pass them to the panel. Only the move to (150, 150) reaches the
    // panel.
    new Picture(ctx, panel, QStringLiteral("Quiet"), {50, 50, 40, 40}); // no move handler of its own
    show();
    QTest::mouseMove(window.windowHandle(), {60, 60});
    QTest::mouseMove(window.windowHandle(), {65, 65});
    EXPECT_EQ(panelMoves, 0);
    QTest::mouseMove(window.windowHandle(), {150, 150});
    EXPECT_EQ(panelMoves, 1);
}

TEST_F(ToolkitTest, AFailingHandlerIsReportedAndTheProgramGoesOn)
{
    auto* p = new Picture(ctx, &window, QStringLiteral("Broken"), {0, 0, 40, 40});
    int after = 0;
    // The exception's message must reach the sink as the only report, and the next click must
    // still be handled.
    p->setOnClick([&] { throw std::runtime_error("maps/severn.bmp: not a picture"); });
    auto* q = new Picture(ctx, &window, QStringLiteral("Fine"), {50, 0, 40, 40});
    q->setOnClick([&] { ++after; });
    show();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {10, 10});
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {60, 10});
    EXPECT_EQ(reports, QStringList{QStringLiteral("maps/severn.bmp: not a picture")});
    EXPECT_EQ(after, 1);
}

TEST_F(ToolkitTest, TransparentPictureLeavesOutTheBottomLeftColourButTakesThePointer)
{
    // The bottom-left pixel is white, so white is the colour left out. The red pixel at (1, 1)
    // must still be drawn.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(1, 1, qRgb(255, 0, 0));
    auto* p = new Picture(ctx, &window, QStringLiteral("River"), {0, 0, 4, 4});
    p->setTransparent(true);
    p->setPicture(image, QStringLiteral("maps/thames.bmp"));
    show();
    const QImage drawn = p->grab().toImage();
    EXPECT_EQ(drawn.pixel(1, 1), qRgb(255, 0, 0));
    // (3, 3) is white and so not drawn, yet childAt must still find the picture there.
    EXPECT_EQ(hit({3, 3}), p) << "the transparent part still takes the pointer";
}

TEST_F(ToolkitTest, AutoSizeTakesThePictureSizeAndAPlainPictureIsCut)
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    auto* grows = new Picture(ctx, &window, QStringLiteral("Grows"), {0, 0, 5, 5});
    grows->setAutoSize(true);
    grows->setPicture(image, {});
    // Auto-size makes the 5 by 5 picture exactly the 30 by 20 image, while the plain picture keeps
    // its 10 by 10 size and shows only part of the image.
    EXPECT_EQ(grows->size(), QSize(30, 20));
    auto* cut = new Picture(ctx, &window, QStringLiteral("Cut"), {0, 0, 10, 10});
    cut->setPicture(image, {});
    EXPECT_EQ(cut->size(), QSize(10, 10));
}

TEST_F(ToolkitTest, ListTopIndexGaugeAndTimerKeepToTheirRanges)
{
    // The list is three items tall and holds four, so the highest top index is 4 - 3 = 1, and
    // asking for 9 stops there.
    auto* list = new ListBox(ctx, &window, QStringLiteral("LB"), {0, 0, 100, 3 * ListBox::kItemHeight});
    for (const char* s : {"A", "B", "C", "D"})
        list->addItem(s);
    list->setTopIndex(1);
    EXPECT_EQ(list->topIndex(), 1);
    list->setTopIndex(9);
    EXPECT_EQ(list->topIndex(), 1) << "as far as the list can scroll";
    EXPECT_EQ(list->selectedIndex(), -1);
    // Valid indices are 0 to 3, so item(4) must throw.
    EXPECT_THROW(list->item(4), std::out_of_range);

    auto* gauge = new Gauge(ctx, &window, QStringLiteral("G"), {0, 0, 50, 10}, Gauge::Form::HorizontalBar, 20,
                            Qt::blue, Qt::white);
    // The maximum is 20, so 25 is held at 20 and -1 at 0.
    gauge->setPosition(25);
    EXPECT_EQ(gauge->position(), 20);
    gauge->setPosition(-1);
    EXPECT_EQ(gauge->position(), 0);

    int ticks = 0;
    // With the manual clock, tick() drives the timer directly, and only an enabled timer runs its
    // handler.
    ctx.manualClock = true;
    auto* timer = new Timer(ctx, &window, QStringLiteral("T"), 50, false);
    timer->setOnTimer([&] { ++ticks; });
    timer->tick();
    EXPECT_EQ(ticks, 0) << "a disabled timer does not tick";
    timer->setEnabled(true);
    timer->tick();
    EXPECT_EQ(ticks, 1);
}

// The timer starts enabled with a 1000 ms interval. After 600 ms it is enabled again, and the
// first tick must still come about 400 ms later. The 900 ms wait fails if setEnabled restarts the
// interval.
TEST(Timer, EnablingARunningTimerKeepsItsRhythm)
{
    Dispatcher dispatcher;
    ControlRegistry registry;
    ControlContext ctx{dispatcher, registry};
    QObject owner;
    int ticks = 0;
    auto* timer = new Timer(ctx, &owner, QStringLiteral("T1"), 1000, true);
    timer->setOnTimer([&] { ++ticks; });
    QTest::qWait(600);
    ASSERT_EQ(ticks, 0);
    timer->setEnabled(true); // as opening a page again while the loading box runs
    // Due 400 ms from here; a restarted interval would make it 1000.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 900));
}

} // namespace
} // namespace tv::tk
