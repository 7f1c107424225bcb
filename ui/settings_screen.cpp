/*
 * Fills the settings-and-help screen, Panel6, which Screens must already have created. It holds a
 * help HtmlView and, above it, a settings box with two window-size radio buttons, a sound-hints
 * check box and an apply picture. Children created later lie above earlier ones. That is why the
 * dark strips lie over the view's edges and FPanel1 ends on top.
 */
#include "ui/settings_screen.h"

#include "app/library/window_size_setting.h"
#include "art/art.h"
#include "ui/form1.h"
#include "ui/screens.h"
#include "ui/side_bar.h"
#include "ui/toolkit/colors.h"

namespace tv {

namespace {

QFont choiceFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    f.setBold(true);
    return f;
}

} // namespace

SettingsScreen::SettingsScreen(TForm1& form) : Panel6(form.screens().Panel6)
{
    auto& ctx = form.context();
    // The view uses the form's shared profile, so TForm1 must create profile_ before this
    // constructor runs.
    PHTML3 = new tk::HtmlView(ctx, Panel6, QStringLiteral("PHTML3"), QRect(4, 4, 927, 691), form.profile(),
                              form.library());
    // Panel27, Panel29 and Panel30 are 2-pixel strips along the view's top, left and bottom edges.
    // Panel26 is a 20-pixel strip down its right side.
    Panel27 = new tk::Panel(ctx, Panel6, QStringLiteral("Panel27"), QRect(4, 4, 927, 2), tk::kDarkBlue);
    Panel29 = new tk::Panel(ctx, Panel6, QStringLiteral("Panel29"), QRect(4, 4, 2, 691), tk::kDarkBlue);
    Panel30 = new tk::Panel(ctx, Panel6, QStringLiteral("Panel30"), QRect(4, 694, 927, 2), tk::kDarkBlue);
    Panel26 = new tk::Panel(ctx, Panel6, QStringLiteral("Panel26"), QRect(911, 6, 20, 690), tk::kDarkBlue);
    Panel26->setEnabledFlag(false);

    FPanel1 = new tk::TitledPanel(ctx, Panel6, QStringLiteral("FPanel1"), QRect(136, 364, 265, 246),
                                  "Settings...", 2);
    FashionPanel1 = new tk::TitledPanel(ctx, FPanel1, QStringLiteral("FashionPanel1"), QRect(16, 40, 233, 73),
                                        "Screen size", 2);
    RadioButton1 = new tk::RadioButton(ctx, FashionPanel1, QStringLiteral("RadioButton1"),
                                       QRect(24, 40, 89, 17), kSize800x600);
    RadioButton2 = new tk::RadioButton(ctx, FashionPanel1, QStringLiteral("RadioButton2"),
                                       QRect(128, 40, 89, 17), kSize1024x768);
    FashionPanel2 = new tk::TitledPanel(ctx, FPanel1, QStringLiteral("FashionPanel2"),
                                        QRect(16, 128, 233, 73), "Voices", 2);
    cb1 = new tk::CheckBox(ctx, FashionPanel2, QStringLiteral("cb1"), QRect(24, 40, 97, 17), "Sound hints");
    // The casts give the braced list a single element type, QWidget*, which a range-for over a
    // brace list needs.
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(cb1)}) {
        w->setFont(choiceFont());
        w->setStyleSheet(QStringLiteral("color: white;"));
        w->setCursor(Qt::PointingHandCursor);
    }
    Panel11 = new tk::Panel(ctx, FPanel1, QStringLiteral("Panel11"), QRect(6, 213, 220, 26), tk::kDarkBlue);
    Image46 = new tk::Picture(ctx, FPanel1, QStringLiteral("Image46"), QRect(229, 211, 30, 30));
    const auto art = art::picture(QStringLiteral("settings/apply"), QSize(30, 30), QStringLiteral("OK"));
    Image46->setPicture(art.image, art.source);
    Image46->setHint(QStringLiteral("APPLY & CLOSE"), true);
    Image46->setHandCursor(true);

    // form owns this screen, so the captured reference lives as long as the handler.
    Panel6->setOnMouseMove([&form](int, int) { form.sideBar().Shape1MouseMove(); });
}

} // namespace tv
