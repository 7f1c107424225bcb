/*
 * Shows Image75 on Panel33 and hides the panel either when the form's shared SplashTicks count
 * passes 14 or when TakeAway is called. Both paths disable Timer1 first, so no later tick runs
 * against a hidden panel.
 */
#include "ui/start_picture.h"

#include "ui/form1.h"
#include "ui/screens.h"

namespace tv {

StartPicture::StartPicture(TForm1& form)
    : Panel33(form.screens().Panel33),
      Image75(new tk::Picture(form.context(), Panel33, QStringLiteral("Image75"), QRect(168, 64, 600, 575))),
      Timer1(new tk::Timer(form.context(), &form, QStringLiteral("Timer1"), 1000, true)), form_(form)
{
    Timer1->setOnTimer([this] { Timer1Timer(); });
}

void StartPicture::Timer1Timer()
{
    auto& s = form_.state();
    s.SplashTicks = s.SplashTicks + 1;
    if (s.SplashTicks > 14) {
        Timer1->setEnabled(false);
        Panel33->hide();
    }
}

void StartPicture::TakeAway()
{
    Timer1->setEnabled(false);
    Panel33->hide();
}

} // namespace tv
