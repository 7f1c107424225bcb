/*
 * Builds the page-reading screen on FashionPanel6: an HTML view with border panels, a hidden page
 * list, a loading panel with a gauge, and a tool bar of layered pictures with a page field.
 * OpenTopic is the entry point and picks, by CurrentTopic, the slideshow, an ordinary topic
 * folder, the contents page or the read-me page. Opening a page hides the view behind the loading
 * panel until T1 has ticked past 10. After each navigation PHTML1AfterNavigate reads the location
 * back into the shared state, the title and the page list.
 */
#include "reading/page_viewer.h"

#include "app/library/content_library.h"
#include "app/library/system_paths.h"
#include "art/art.h"
#include "reading/location_keys.h"
#include "reading/menus.h"
#include "ui/form1.h"
#include "ui/screens.h"
#include "ui/side_bar.h"
#include "ui/toolkit/colors.h"

#include <map>

namespace tv {

namespace {

// One tool-bar picture: a null hint sets no hint, showHint decides whether a set hint is shown,
// hand picks the cursor and enabled sets the picture's enabled flag.
struct ToolPicture {
    const char* name;
    QRect place;
    const char* caption;
    const char* hint;
    bool showHint;
    bool hand;
    bool enabled;
};

// Bottom to top within each place; start-up then sends BACK and FORWARD to the back.
constexpr ToolPicture kToolBar[] = {
    {"Image34", {0, 1, 46, 38}, "STOP", "stop reading", true, true, true},
    {"Image26", {0, 0, 46, 40}, "READ", "READ TEXT", false, true, false},
    {"Image79", {0, 0, 46, 40}, "READ", "READ TEXT", false, false, false},
    {"Image10", {53, 3, 34, 34}, "<", nullptr, false, true, true},
    {"Image8", {53, 3, 34, 34}, "<", "BACK", true, true, true},
    {"Image11", {90, 3, 34, 34}, ">", nullptr, false, true, true},
    {"Image9", {90, 3, 34, 34}, ">", nullptr, false, true, true},
    {"Image74", {90, 3, 34, 34}, "TOP", "TOP", true, true, true},
    {"Image73", {136, 0, 40, 40}, "MAP", "MAP", true, true, true},
    {"Image47", {136, 0, 40, 40}, "MAP", "MAP", true, true, true},
    {"Image78", {136, 0, 40, 40}, "MAP", "MAP", true, false, true},
    {"Image37", {900, 8, 20, 23}, "v", "HIDE LIST", true, true, true},
    {"Image38", {900, 8, 20, 23}, "^", "SHOW LIST", true, true, true},
};

// Grey looks of the tool bar are drawn as the inactive twins.
bool isGreyLook(const char* name)
{
    const QLatin1String n(name);
    return n == QLatin1String("Image79") || n == QLatin1String("Image10") || n == QLatin1String("Image11") ||
           n == QLatin1String("Image73") || n == QLatin1String("Image78");
}

// Makes a picture and fills it from the art resource "viewer/" plus its own name at the picture's
// size, or a placeholder showing caption.
tk::Picture* artPicture(tk::ControlContext& ctx, QWidget* parent, const char* name, QRect place,
                        const char* caption, bool highlighted = false)
{
    auto* p = new tk::Picture(ctx, parent, QString::fromLatin1(name), place);
    const auto a = art::picture(QStringLiteral("viewer/") + QString::fromLatin1(name), place.size(),
                                QString::fromLatin1(caption), highlighted);
    p->setPicture(a.image, a.source);
    return p;
}

} // namespace

PageViewer::PageViewer(TForm1& form) : FashionPanel6(form.screens().FashionPanel6), form_(form)
{
    auto& ctx = form.context();
    auto* fp = FashionPanel6;

    PHTML1 = new tk::HtmlView(ctx, fp, QStringLiteral("PHTML1"), {4, 30, 927, 619}, form.profile(),
                              form.library());
    Panel2 = new tk::Panel(ctx, fp, QStringLiteral("Panel2"), {4, 30, 927, 2}, tk::kDarkBlue);
    Panel3 = new tk::Panel(ctx, fp, QStringLiteral("Panel3"), {4, 30, 2, 619}, tk::kDarkBlue);
    Panel3->setFocusPolicy(Qt::StrongFocus);
    Panel7 = new tk::Panel(ctx, fp, QStringLiteral("Panel7"), {4, 647, 927, 2}, tk::kDarkBlue);
    Panel5 = new tk::Panel(ctx, fp, QStringLiteral("Panel5"), {911, 32, 20, 617}, tk::kDarkBlue);
    artPicture(ctx, Panel5, "Image25", {2, 2, 16, 16}, "^");
    artPicture(ctx, Panel5, "Image27", {2, 20, 16, 16}, "^");
    artPicture(ctx, Panel5, "Image29", {2, 581, 16, 16}, "v");
    artPicture(ctx, Panel5, "Image28", {2, 599, 16, 16}, "v");
    Panel5->setEnabledFlag(false);

    // LB2 covers the lower part of the view and starts hidden; Image38Click shows it and
    // Image37Click hides it again.
    LB2 = new tk::ListBox(ctx, fp, QStringLiteral("LB2"), {199, 171, 723, 480});
    LB2->hide();
    LB2->setOnDblClick([this] { LB2DblClick(); });
    Panel12 = new tk::Panel(ctx, fp, QStringLiteral("Panel12"), {906, 171, 18, 480}, tk::kDarkBlue);
    artPicture(ctx, Panel12, "Image49", {1, 2, 16, 16}, "^");
    artPicture(ctx, Panel12, "Image50", {1, 20, 16, 16}, "^");
    Panel13 = new tk::Panel(ctx, Panel12, QStringLiteral("Panel13"), {3, 40, 12, 60}, tk::kWindowBlue);
    artPicture(ctx, Panel12, "Image51", {1, 444, 16, 16}, "v");
    artPicture(ctx, Panel12, "Image52", {1, 462, 16, 16}, "v");
    Panel12->hide();
    Panel12->setEnabledFlag(false);

    FashionPanel9 =
        new tk::TitledPanel(ctx, fp, QStringLiteral("FashionPanel9"), {344, 288, 233, 57}, "Loading...", 2);
    Gauge1 = new tk::Gauge(ctx, FashionPanel9, QStringLiteral("Gauge1"), {8, 29, 217, 20},
                           tk::Gauge::Form::HorizontalBar, 20, tk::kDarkBlue, tk::kWindowBlue);
    FashionPanel9->hide();

    xpPanel2 = new tk::ToolBar(ctx, fp, QStringLiteral("xpPanel2"), {4, 654, 927, 42});
    Shape14 = new tk::Shape(ctx, xpPanel2, QStringLiteral("Shape14"), {47, 4, 1, 32},
                            tk::Shape::Form::Rectangle, tk::kDarkBlue, tk::kDarkBlue, 0);
    Shape7 = new tk::Shape(ctx, xpPanel2, QStringLiteral("Shape7"), {130, 4, 1, 32},
                           tk::Shape::Form::Rectangle, tk::kDarkBlue, tk::kDarkBlue, 0);
    Shape4 = new tk::Shape(ctx, xpPanel2, QStringLiteral("Shape4"), {192, 6, 730, 27},
                           tk::Shape::Form::Rectangle, tk::kWindowBlue, tk::kDarkBlue, 1);
    // The map keeps each made picture by name for the assignments below; at() throws
    // std::out_of_range for a name absent from kToolBar.
    std::map<QString, tk::Picture*> made;
    for (const auto& t : kToolBar) {
        // highlighted is false only for the grey looks, so only their placeholders get the paler,
        // non-highlighted fill.
        auto* p = artPicture(ctx, xpPanel2, t.name, t.place, t.caption, !isGreyLook(t.name));
        if (t.hint)
            p->setHint(QString::fromLatin1(t.hint), t.showHint);
        p->setHandCursor(t.hand);
        p->setEnabledFlag(t.enabled);
        made[QString::fromLatin1(t.name)] = p;
    }
    auto pic = [&](const char* n) { return made.at(QString::fromLatin1(n)); };
    Image34 = pic("Image34");
    Image26 = pic("Image26");
    Image79 = pic("Image79");
    Image8 = pic("Image8");
    Image10 = pic("Image10");
    Image9 = pic("Image9");
    Image11 = pic("Image11");
    Image74 = pic("Image74");
    Image73 = pic("Image73");
    Image47 = pic("Image47");
    Image78 = pic("Image78");
    Image37 = pic("Image37");
    Image38 = pic("Image38");
    // Image37 and Image38 share one place; hiding Image37 leaves only the SHOW LIST button until
    // the list opens.
    Image37->hide();
    Edit2 = new tk::Edit(ctx, xpPanel2, QStringLiteral("Edit2"), {194, 8, 705, 23});

    T1 = new tk::Timer(ctx, &form, QStringLiteral("T1"), 50, false);

    PHTML1->setOnAfterNavigate([this] { PHTML1AfterNavigate(); });
    Image8->setOnClick([this] { Image8Click(); });
    Image74->setOnClick([this] { Image74Click(); });
    Image34->setOnClick([this] { Image34Click(); });
    Image37->setOnClick([this] { Image37Click(); });
    Image38->setOnClick([this] { Image38Click(); });
    T1->setOnTimer([this] { T1Timer(); });
    fp->setOnMouseMove([&form](int, int) { form.sideBar().Shape1MouseMove(); });
}

// Restarts the tick count and gauge at 0 and hides the view; T1Timer shows the view and hides the
// loading panel once the count passes 10.
void PageViewer::StartLoadingIndicator()
{
    form_.state().LoadTicks = 0;
    Gauge1->setPosition(0);
    PHTML1->hide();
    form_.repaint();
    FashionPanel9->show();
}

// The contents and read-me branches do nothing when their file is missing, while the topic branch
// still lists pages, starts the loading indicator and raises the screen; every branch ends by
// refreshing and repainting the form.
void PageViewer::OpenTopic()
{
    auto& s = form_.state();
    const ContentLibrary& library = form_.library();

    if (s.CurrentTopic == "SLIDESHOW") {
        s.ViewMode = "slideshow";
        form_.screens().FashionPanel5->setTitle("> " + s.CurrentCountry + " > " + s.CurrentTopic);
        // StartSlideshow is a settable callback; when it is unset only the view mode and the
        // slideshow screen's title change.
        if (StartSlideshow)
            StartSlideshow();
    } else if (s.CurrentTopic != "contents" && s.CurrentTopic != "readme") {
        tk::SendToBack(Image78);
        // The list is filled before the page is chosen, because an empty CurrentPage falls back to
        // the first listed page.
        ListTopicPages();
        StartLoadingIndicator();
        if (s.CurrentPage.empty())
            s.CurrentPage = LB2->item(0); // an empty list fails here, as it must
        // Example: country "UK", topic "HISTORY" and page "kings" give ContentRoot +
        // "UK\HISTORY\kings.htm".
        const std::string page =
            ContentRoot + s.CurrentCountry + "\\" + s.CurrentTopic + "\\" + s.CurrentPage + ".htm";
        if (library.fileExists(page)) {
            PHTML1->Homepage = page;
            PHTML1->ShowHomepage();
            // The map is active for tests, and for geography of any country but the USA; then
            // Image47 goes above the grey Image73, otherwise the reverse.
            const bool mapActive =
                s.CurrentTopic == "TESTS" || (s.CurrentTopic == "GEOGRAPHY" && s.CurrentCountry != "USA");
            if (mapActive) {
                tk::BringToFront(Image47);
                tk::SendToBack(Image73);
            } else {
                tk::BringToFront(Image73);
                tk::SendToBack(Image47);
            }
            // The page field starts with a space, so the title reads "> UK > HISTORY > kings".
            Edit2->setTextBytes(" " + s.CurrentPage);
            FashionPanel6->setTitle("> " + s.CurrentCountry + " > " + s.CurrentTopic + " >" +
                                    Edit2->textBytes());
        }
        tk::BringToFront(FashionPanel6);
        s.ViewMode = "noslides";
        T1->setEnabled(true);
    } else if (s.CurrentTopic == "contents") {
        const std::string contents = ContentRoot + "contents.htm";
        if (library.fileExists(contents))
            ShowPseudoTopic(contents, " CONTENTS");
    } else {
        const std::string readme = ContentRoot + "read me.htm";
        if (library.fileExists(readme)) {
            tk::BringToFront(Image78);
            ShowPseudoTopic(readme, " READ ME!");
        }
    }
    form_.RefreshView();
    form_.repaint();
}

// Shows one file that lies outside any topic folder: the list is emptied, and the given label
// fills the page field and, through it, the title.
void PageViewer::ShowPseudoTopic(const std::string& file, const std::string& pageField)
{
    auto& s = form_.state();
    LB2->clearItems();
    StartLoadingIndicator();
    PHTML1->Homepage = file;
    PHTML1->ShowHomepage();
    Edit2->setTextBytes(pageField);
    FashionPanel6->setTitle(Edit2->textBytes());
    tk::BringToFront(FashionPanel6);
    s.ViewMode = "noslides";
    T1->setEnabled(true);
}

// Fills LB2 with the .htm pages of the current topic folder, each cut at its first dot, so
// "kings.htm" becomes "kings"; a missing folder leaves the list empty.
void PageViewer::ListTopicPages()
{
    const auto& s = form_.state();
    LB2->clearItems();
    const std::string folder = ContentRoot + s.CurrentCountry + "\\" + s.CurrentTopic;
    if (!form_.library().folderExists(folder))
        return;
    for (const std::string& name : form_.library().listFolder(folder, "htm"))
        LB2->addItem(name.substr(0, name.find('.')));
}

// Closes the list, takes the selected item as the current page and reopens the topic, which loads
// that page.
void PageViewer::LB2DblClick()
{
    Image37Click();
    Edit2->setTextBytes(LB2->item(LB2->selectedIndex()));
    form_.state().CurrentPage = Edit2->textBytes();
    OpenTopic();
}

// Shows the list and its scroll panel in place of the view and its borders and swaps SHOW LIST for
// HIDE LIST; Image37Click undoes each step.
void PageViewer::Image38Click()
{
    LB2->setTopIndex(1);
    LB2->show();
    Image38->hide();
    Image37->show();
    Panel12->show();
    for (QWidget* w :
         {static_cast<QWidget*>(PHTML1), static_cast<QWidget*>(Panel5), static_cast<QWidget*>(Panel2),
          static_cast<QWidget*>(Panel3), static_cast<QWidget*>(Panel7)})
        w->hide();
}

void PageViewer::Image37Click()
{
    LB2->hide();
    Image38->show();
    Image37->hide();
    Panel12->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(PHTML1), static_cast<QWidget*>(Panel5), static_cast<QWidget*>(Panel2),
          static_cast<QWidget*>(Panel3), static_cast<QWidget*>(Panel7)})
        w->show();
}

void PageViewer::PHTML1AfterNavigate()
{
    auto& s = form_.state();
    const std::string location = PHTML1->LocationURL();
    // A location containing "BLANK" sends BACK (Image8) behind its grey twin and empties the list;
    // any other location sends the grey twin behind instead.
    if (location.find("BLANK") != std::string::npos) {
        tk::SendToBack(Image8);
        LB2->clearItems();
        // While FirstBlankPending is set a blank page only clears it; each later blank page
        // returns to the country menu.
        if (!s.FirstBlankPending)
            form_.menus().Image102Click();
        s.FirstBlankPending = false;
    } else {
        tk::SendToBack(Image10);
    }
    // Country and topic are taken over only when a key occurs in the location; otherwise the state
    // keeps its values.
    const LocationReading reading = ReadLocation(location);
    if (reading.country)
        s.CurrentCountry = *reading.country;
    if (reading.topic)
        s.CurrentTopic = *reading.topic;
    const std::string pageName = PageNameFromLocationName(PHTML1->LocationName());
    Edit2->setTextBytes(" " + pageName);
    // Example: breadcrumb "UK > GEOGRAPHY >" and page "rivers" give the title "UK > GEOGRAPHY >
    // rivers".
    FashionPanel6->setTitle(reading.breadcrumb + Edit2->textBytes());
    ListTopicPages();
}

void PageViewer::Image8Click()
{
    PHTML1->GoBack();
}

void PageViewer::Image74Click()
{
    PHTML1->Homepage += "#top#top";
    PHTML1->ShowHomepage();
}

// Puts the grey twins Image10 and Image11 in place of BACK and FORWARD and sends STOP behind the
// READ pictures that share its place.
void PageViewer::Image34Click()
{
    Image8->hide();
    Image9->hide();
    tk::SendToBack(Image34);
    Image10->show();
    Image11->show();
}

// With LoadTicks starting at 0, the eleventh tick makes the count 11, past 10, so the view shows,
// T1 stops and the gauge returns to 0.
void PageViewer::T1Timer()
{
    auto& s = form_.state();
    s.LoadTicks = s.LoadTicks + 1;
    Gauge1->setPosition(s.LoadTicks);
    if (s.LoadTicks > 10) {
        PHTML1->show();
        T1->setEnabled(false);
        Gauge1->setPosition(0);
        FashionPanel9->hide();
    }
}

} // namespace tv
