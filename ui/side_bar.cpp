/*
 * Builds the side bar's thirteen pictures from kPictures, all children of the form, and wires the
 * hover handlers. Moving over a normal button hides it and shows its larger twin. The pair returns
 * to normal when SideBarReset runs through Shape1MouseMove; the band resets only SEARCH. Twins
 * start hidden and receive no move handler. Here only the EXIT twin gets a click, which closes the
 * form.
 */
#include "ui/side_bar.h"

#include "art/art.h"
#include "ui/form1.h"

#include <map>

namespace tv {

namespace {

// One row of the design. highlighted marks a twin, which starts hidden. hand selects the pointing
// cursor.
struct SideBarPicture {
    const char* name;
    QRect place;
    const char* art;
    const char* caption;
    const char* hint; // shown only on the normal pictures
    bool highlighted;
    bool hand;
};

// The design's places; each highlighted twin is 4 pixels larger, 2 up and left.
constexpr SideBarPicture kPictures[] = {
    {"Image3", {8, 9, 60, 352}, "side/band", "TESSAVELLE", nullptr, false, false},
    {"Image13", {9, 369, 60, 58}, "side/search", "SEARCH", "SHOW MENU", false, true},
    {"Image7", {7, 367, 64, 62}, "side/search_hi", "SEARCH", "SEARCH", true, true},
    {"Image66", {8, 428, 60, 13}, "side/caption_find", "FIND", nullptr, false, false},
    {"Image2", {8, 459, 60, 59}, "side/menu", "MAIN MENU", "SHOW MENU", false, true},
    {"Image102", {6, 457, 64, 63}, "side/menu_hi", "MAIN MENU", "MAIN MENU", true, true},
    {"Image65", {8, 520, 60, 13}, "side/caption_menu", "MENU", nullptr, false, false},
    {"Image12", {8, 548, 60, 59}, "side/settings", "SETTINGS", "SETTINGS", false, true},
    {"Image112", {6, 546, 64, 63}, "side/settings_hi", "SETTINGS", "SETTINGS", true, true},
    {"Image64", {8, 606, 60, 13}, "side/caption_help", "HELP", nullptr, false, false},
    {"Image1", {7, 636, 60, 59}, "side/exit", "EXIT", "EXIT", false, true},
    {"Image101", {5, 634, 64, 63}, "side/exit_hi", "EXIT", "EXIT", true, true},
    {"Image63", {8, 696, 60, 13}, "side/caption_exit", "EXIT", nullptr, false, false},
};

} // namespace

SideBar::SideBar(TForm1& form)
{
    // Pictures are looked up by name afterwards. A name missing from kPictures would come back as
    // nullptr from operator[].
    std::map<QString, tk::Picture*> made;
    for (const auto& d : kPictures) {
        const QString name = QString::fromLatin1(d.name);
        auto* p = new tk::Picture(form.context(), &form, name, d.place);
        // The band is taller than its control and is cut at the control's height.
        const QSize artSize = name == QLatin1String("Image3") ? QSize(60, 368) : d.place.size();
        const auto art =
            art::picture(QString::fromLatin1(d.art), artSize, QString::fromLatin1(d.caption), d.highlighted);
        p->setPicture(art.image, art.source);
        // Normal pictures pass true as the second argument, twins false.
        if (d.hint)
            p->setHint(QString::fromLatin1(d.hint), !d.highlighted);
        p->setHandCursor(d.hand);
        // Hiding the twins at start leaves each pair showing its normal picture.
        if (d.highlighted)
            p->hide();
        made[name] = p;
    }
    Image3 = made[QStringLiteral("Image3")];
    Image13 = made[QStringLiteral("Image13")];
    Image7 = made[QStringLiteral("Image7")];
    Image66 = made[QStringLiteral("Image66")];
    Image2 = made[QStringLiteral("Image2")];
    Image102 = made[QStringLiteral("Image102")];
    Image65 = made[QStringLiteral("Image65")];
    Image12 = made[QStringLiteral("Image12")];
    Image112 = made[QStringLiteral("Image112")];
    Image64 = made[QStringLiteral("Image64")];
    Image1 = made[QStringLiteral("Image1")];
    Image101 = made[QStringLiteral("Image101")];
    Image63 = made[QStringLiteral("Image63")];

    // Only normal pictures and the band react to movement. A shown twin stays until a reset puts
    // it away.
    Image13->setOnMouseMove([this](int, int) { Image13MouseMove(); });
    Image2->setOnMouseMove([this](int, int) { Image2MouseMove(); });
    Image12->setOnMouseMove([this](int, int) { Image12MouseMove(); });
    Image1->setOnMouseMove([this](int, int) { Image1MouseMove(); });
    Image3->setOnMouseMove([this](int, int) { Image3MouseMove(); });
    Image101->setOnClick([&form] { form.Image101Click(); });
}

// The normal picture is hidden before the twin is shown.
void SideBar::highlight(tk::Picture* normal, tk::Picture* twin)
{
    normal->hide();
    twin->show();
}

void SideBar::unhighlight(tk::Picture* normal, tk::Picture* twin)
{
    twin->hide();
    normal->show();
}

void SideBar::SideBarReset()
{
    unhighlight(Image1, Image101);
    unhighlight(Image12, Image112);
    unhighlight(Image2, Image102);
    unhighlight(Image13, Image7);
}

void SideBar::Image13MouseMove()
{
    highlight(Image13, Image7);
}
void SideBar::Image2MouseMove()
{
    highlight(Image2, Image102);
}
void SideBar::Image12MouseMove()
{
    highlight(Image12, Image112);
}
void SideBar::Image1MouseMove()
{
    highlight(Image1, Image101);
}
void SideBar::Image3MouseMove()
{
    // Only SEARCH returns to normal here. MAIN MENU, SETTINGS and EXIT twins stay shown while the
    // pointer is over the band.
    unhighlight(Image13, Image7);
}
void SideBar::Shape1MouseMove()
{
    SideBarReset();
}

} // namespace tv
