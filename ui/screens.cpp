/*
 * Creates the nine screens as children of the form, in the declared member order. Later siblings
 * lie above earlier ones, so Qt's stacking matches the design order.
 */
#include "ui/screens.h"

#include "ui/form1.h"
#include "ui/toolkit/colors.h"

namespace tv {

namespace {

// Every titled screen gets its own 19-pixel Arial font for its title.
tk::TitledPanel* titled(TForm1& form, const char* name, const char* title)
{
    auto* p =
        new tk::TitledPanel(form.context(), &form, QString::fromLatin1(name), Screens::kScreenRect, title);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(19);
    p->setFont(f);
    return p;
}

} // namespace

Screens::Screens(TForm1& form)
    : FashionPanel7(titled(form, "FashionPanel7", "FIND")),
      FashionPanel8(titled(form, "FashionPanel8", "MAP OF THE BRITISH ISLES")),
      FashionPanel10(titled(form, "FashionPanel10", "BLIND MAP")),
      Panel6(new tk::Panel(form.context(), &form, QStringLiteral("Panel6"), QRect(74, 9, 935, 704),
                           tk::kWindowBlue)),
      FashionPanel3(titled(form, "FashionPanel3", "Select country !")),
      Panel33(new tk::Panel(form.context(), &form, QStringLiteral("Panel33"), kScreenRect, tk::kWindowBlue)),
      FashionPanel4(titled(form, "FashionPanel4", "Select topic !")),
      FashionPanel6(titled(form, "FashionPanel6", "Title")),
      FashionPanel5(titled(form, "FashionPanel5", "Title"))
{}

} // namespace tv
