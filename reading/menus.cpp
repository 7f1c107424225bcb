/*
 * Builds the country menu on FashionPanel3 and the topic menu on FashionPanel4 from two tables of
 * hover pairs, then wires pointer and click handlers to them. Moving over a normal picture hides
 * it and shows its highlighted twin; moving over the surrounding panel or screen restores every
 * pair and resets the side bar. The swaps read the four hover tables in the form's state, so they
 * do nothing until FillHoverTables has copied the slot arrays there. A twin's click either records
 * a country and raises the topic menu, or resolves a topic row and hands over to the page viewer.
 */
#include "reading/menus.h"

#include "app/library/content_library.h"
#include "app/library/system_paths.h"
#include "art/art.h"
#include "reading/page_viewer.h"
#include "reading/topic_start_pages.h"
#include "ui/form1.h"
#include "ui/library_pictures.h"
#include "ui/screens.h"
#include "ui/side_bar.h"
#include "ui/start_picture.h"
#include "ui/toolkit/colors.h"

namespace tv {

namespace {

// One menu choice: slot is its index, 1 to 8, in the slot arrays and hover tables; normal and twin
// are picture names that also give the art resource under "menu/"; caption is the placeholder's
// text.
struct HoverPair {
    int slot;
    const char* normal;
    QRect normalPlace;
    const char* twin;
    QRect twinPlace;
    const char* caption;
};

// Places within Panel14 and Panel15, as the menus were designed.
constexpr HoverPair kFlags[] = {
    {1, "flag11", {33, 85, 175, 131}, "flag21", {28, 80, 184, 138}, "USA"},
    {2, "flag12", {261, 85, 175, 155}, "flag22", {256, 80, 184, 163}, "UK"},
    {3, "flag13", {480, 85, 198, 155}, "flag23", {475, 80, 208, 163}, "REPUBLIC OF IRELAND"},
    {4, "flag14", {34, 307, 128, 96}, "flag24", {31, 304, 134, 101}, "ENGLAND"},
    {5, "flag15", {194, 307, 143, 96}, "flag25", {190, 304, 150, 101}, "SCOTLAND"},
    {6, "flag16", {368, 307, 125, 96}, "flag26", {365, 304, 131, 101}, "WALES"},
    {7, "flag17", {524, 307, 152, 117}, "flag27", {520, 304, 160, 123}, "NORTHERN IRELAND"},
    {8, "flag18", {593, 500, 169, 71}, "flag28", {584, 496, 188, 79}, "READ ME!"},
};

constexpr HoverPair kTopics[] = {
    {1, "menu11", {163, 19, 175, 112}, "menu21", {155, 14, 192, 123}, "GEOGRAPHY"},
    {2, "menu12", {403, 19, 131, 112}, "menu22", {397, 14, 144, 123}, "HISTORY"},
    {3, "menu13", {45, 169, 197, 155}, "menu23", {35, 162, 217, 170}, "GOVERNMENT & POLITICS"},
    {4, "menu14", {312, 169, 124, 114}, "menu24", {306, 164, 136, 125}, "SOCIETY"},
    {5, "menu15", {523, 169, 132, 114}, "menu25", {517, 164, 145, 125}, "CULTURE"},
    {6, "menu16", {168, 354, 177, 117}, "menu26", {159, 348, 195, 129}, "SLIDE-SHOW"},
    {7, "menu17", {440, 354, 107, 117}, "menu27", {434, 348, 118, 129}, "TESTS"},
    {8, "menu19", {616, 480, 195, 71}, "menu29", {605, 476, 217, 79}, "CONTENTS"},
};

// The countries the flags choose, by slot 1 to 7.
constexpr const char* kFlagCountries[] = {nullptr,   "USA",      "UK",    "REPUBLIC OF IRELAND",
                                          "ENGLAND", "SCOTLAND", "WALES", "NORTHERN IRELAND"};

// The topic clicks, by slot 1 to 8.
constexpr const char* kTopicClicks[] = {nullptr,       "menu21Click", "menu22Click",
                                        "menu23Click", "menu24Click", "menu25Click",
                                        "menu26Click", "menu27Click", "menu29Click"};

// Makes a named picture at place and fills it with the art picture of the same size, so a missing
// resource still yields a placeholder showing caption.
tk::Picture* artPicture(tk::ControlContext& ctx, QWidget* parent, const char* name, QRect place,
                        const QString& art, const char* caption, bool highlighted)
{
    auto* p = new tk::Picture(ctx, parent, QString::fromLatin1(name), place);
    const auto a = art::picture(art, place.size(), QString::fromLatin1(caption), highlighted);
    p->setPicture(a.image, a.source);
    return p;
}

// The three pictures that keep the ordinary cursor; every other flag and topic picture, normal or
// twin, gets the hand.
bool noHandCursor(const char* name)
{
    const QLatin1String n(name);
    return n == QLatin1String("flag11") || n == QLatin1String("menu19") || n == QLatin1String("menu29");
}

} // namespace

// Builds both menus before wiring any handler; the slot arrays are used from index 1 to 8 and
// index 0 stays null.
Menus::Menus(TForm1& form)
    : FashionPanel3(form.screens().FashionPanel3), FashionPanel4(form.screens().FashionPanel4), form_(form)
{
    auto& ctx = form.context();

    Image4 = artPicture(ctx, FashionPanel3, "Image4", {0, 0, 278, 40}, QStringLiteral("menu/select_country"),
                        "SELECT COUNTRY!", false);
    Panel14 =
        new tk::Panel(ctx, FashionPanel3, QStringLiteral("Panel14"), {115, 96, 806, 593}, tk::kWindowBlue);
    Image6 = artPicture(ctx, Panel14, "Image6", {34, 240, 630, 59}, QStringLiteral("menu/brace"), "", false);
    // Highlighted twins first, so that a twin shown at start (menu29) lies beneath its normal picture.
    for (const auto& f : kFlags)
        flag2[f.slot] = artPicture(ctx, Panel14, f.twin, f.twinPlace,
                                   QStringLiteral("menu/") + QString::fromLatin1(f.twin), f.caption, true);
    for (const auto& f : kFlags)
        flag1[f.slot] = artPicture(ctx, Panel14, f.normal, f.normalPlace,
                                   QStringLiteral("menu/") + QString::fromLatin1(f.normal), f.caption, false);

    Image5 = artPicture(ctx, FashionPanel4, "Image5", {0, 0, 278, 40}, QStringLiteral("menu/select_topic"),
                        "SELECT TOPIC!", false);
    // Image68 starts with no picture; ChooseCountry loads the chosen country's header strip into
    // it.
    Image68 = new tk::Picture(ctx, FashionPanel4, QStringLiteral("Image68"), {384, 26, 537, 42});
    Image67 = artPicture(ctx, FashionPanel4, "Image67", {253, 45, 30, 30}, QStringLiteral("menu/diagonal"),
                         "", false);
    Panel24 = new tk::Panel(ctx, FashionPanel4, QStringLiteral("Panel24"), {0, 45, 254, 2}, tk::kDarkBlue);
    Panel25 = new tk::Panel(ctx, FashionPanel4, QStringLiteral("Panel25"), {281, 74, 655, 2}, tk::kDarkBlue);
    Panel15 =
        new tk::Panel(ctx, FashionPanel4, QStringLiteral("Panel15"), {98, 130, 831, 559}, tk::kWindowBlue);
    for (const auto& t : kTopics)
        menu2[t.slot] = artPicture(ctx, Panel15, t.twin, t.twinPlace,
                                   QStringLiteral("menu/") + QString::fromLatin1(t.twin), t.caption, true);
    for (const auto& t : kTopics)
        menu1[t.slot] = artPicture(ctx, Panel15, t.normal, t.normalPlace,
                                   QStringLiteral("menu/") + QString::fromLatin1(t.normal), t.caption, false);
    // sociE covers exactly menu14's place and, made after the topic pictures, lies above them;
    // ChooseCountry decides whether it shows.
    sociE = artPicture(ctx, Panel15, "sociE", {312, 169, 124, 114}, QStringLiteral("menu/society_grey"),
                       "SOCIETY", false);
    sociE->hide();

    // Each picture is found again by name in the form's registry to set its cursor, so every name
    // in both tables must have been made above.
    for (const auto* table : {&kFlags, &kTopics}) {
        for (const auto& pair : *table) {
            for (const char* name : {pair.normal, pair.twin}) {
                auto& p = form.registry().get<tk::Picture>(QString::fromLatin1(name));
                p.setHandCursor(!noHandCursor(name));
            }
        }
    }
    // All flag twins and the first seven topic twins start hidden; every normal picture reports
    // pointer moves and every topic twin takes a click.
    for (int slot = 1; slot <= 8; ++slot) {
        flag2[slot]->hide();
        if (slot != 8)
            menu2[slot]->hide(); // menu29 starts shown, its rim around menu19
        flag1[slot]->setOnMouseMove([this, slot](int, int) { FlagMouseMove(slot); });
        menu1[slot]->setOnMouseMove([this, slot](int, int) { TopicMouseMove(slot); });
        menu2[slot]->setOnClick([this, slot] { ChooseTopic(kTopicClicks[slot]); });
    }
    // Flag twins 1 to 7 choose a country; slot 8, the read-me flag, goes through ChooseTopic with
    // its own click name instead.
    for (int slot = 1; slot <= 7; ++slot)
        flag2[slot]->setOnClick([this, slot] { ChooseCountry(kFlagCountries[slot]); });
    flag2[8]->setOnClick([this] { ChooseTopic("flag28Click"); });

    // Both the inner panel and the screen behind it clear the hover, so leaving a picture onto
    // either restores every normal picture.
    Panel14->setOnMouseMove([this](int, int) { Panel14MouseMove(); });
    FashionPanel3->setOnMouseMove([this](int, int) { Panel14MouseMove(); });
    Panel15->setOnMouseMove([this](int, int) { Panel15MouseMove(); });
    FashionPanel4->setOnMouseMove([this](int, int) { Panel15MouseMove(); });
    form.sideBar().Image102->setOnClick([this] { Image102Click(); });
}

// Copies the slot arrays into the state tables the mouse-move handlers read; until this runs those
// entries are null and the swaps are skipped.
void Menus::FillHoverTables()
{
    auto& s = form_.state();
    for (int slot = 1; slot <= 8; ++slot) {
        s.FlagPictures[slot] = flag1[slot];
        s.FlagHighlights[slot] = flag2[slot];
        s.TopicPictures[slot] = menu1[slot];
        s.TopicHighlights[slot] = menu2[slot];
    }
}

// Shows every normal picture and hides every twin for slots 1 to 8; the first call on the filled
// topic tables also hides menu29, which starts shown.
void Menus::unhighlightAll(const HoverTable& pictures, const HoverTable& highlights)
{
    for (int slot = 1; slot <= 8; ++slot) {
        if (!pictures[slot] || !highlights[slot])
            continue; // tables not filled yet: nothing to swap
        pictures[slot]->show();
        highlights[slot]->hide();
    }
}

// Clears all slots first, so at most one twin of the table shows, then swaps the given slot; a
// slot with a null entry stays unhighlighted.
void Menus::highlight(const HoverTable& pictures, const HoverTable& highlights, int slot)
{
    unhighlightAll(pictures, highlights);
    if (pictures[slot] && highlights[slot]) {
        pictures[slot]->hide();
        highlights[slot]->show();
    }
}

void Menus::FlagMouseMove(int slot)
{
    highlight(form_.state().FlagPictures, form_.state().FlagHighlights, slot);
}

void Menus::TopicMouseMove(int slot)
{
    highlight(form_.state().TopicPictures, form_.state().TopicHighlights, slot);
}

void Menus::Panel14MouseMove()
{
    unhighlightAll(form_.state().FlagPictures, form_.state().FlagHighlights);
    form_.sideBar().SideBarReset();
}

void Menus::Panel15MouseMove()
{
    unhighlightAll(form_.state().TopicPictures, form_.state().TopicHighlights);
    form_.sideBar().SideBarReset();
}

// Raises the topic menu and records the country, which later topic choices read from state.
void Menus::ChooseCountry(const std::string& country)
{
    tk::BringToFront(FashionPanel4);
    form_.state().CurrentCountry = country;
    // Example: "UK" gives ContentRoot + "IMAGES\UK11.bmp"; when that file is absent Image68 keeps
    // whatever picture it had.
    const std::string strip = ContentRoot + "IMAGES\\" + country + "11" + ".bmp";
    if (form_.library().fileExists(strip))
        LoadLibraryPicture(*Image68, form_.library(), strip);
    // For these four countries the grey society picture is raised over menu14 and shown; for any
    // other it goes behind and is hidden.
    if (country == "ENGLAND" || country == "SCOTLAND" || country == "WALES" ||
        country == "NORTHERN IRELAND") {
        tk::BringToFront(sociE);
        sociE->show();
    } else {
        tk::SendToBack(sociE);
        sociE->hide();
    }
}

// Looks up the row for the click name and raises the slideshow screen if the row asks for it; the
// page is set only when a start page exists for the current country, otherwise CurrentPage keeps
// its earlier value when OpenTopic runs.
void Menus::ChooseTopic(const char* click)
{
    const TopicStartRow& row = topicStartRow(click);
    auto& s = form_.state();
    if (row.bringsSlideshowScreen)
        tk::BringToFront(form_.screens().FashionPanel5);
    s.CurrentTopic = row.topic;
    if (auto page = startPageFor(row, s.CurrentCountry))
        s.CurrentPage = *page;
    form_.pageViewer().OpenTopic();
}

// Image37Click first closes the page list and shows the view's widgets again; then the country
// menu is shown in front and the start picture taken away.
void Menus::Image102Click()
{
    form_.pageViewer().Image37Click();
    FashionPanel3->show();
    tk::BringToFront(FashionPanel3);
    form_.startPicture().TakeAway();
}

} // namespace tv
