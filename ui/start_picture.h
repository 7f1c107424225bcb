#pragma once
// The start picture over the country menu, taken away on the fifteenth tick
// of Timer1 or at once by MAIN MENU, SEARCH or SETTINGS.
#include "ui/toolkit/panel.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/timer.h"

namespace tv {

class TForm1;

class StartPicture {
  public:
    explicit StartPicture(TForm1& form);

    void Timer1Timer();
    // What the side-bar buttons do to a start picture still on show.
    void TakeAway();

    tk::Panel* Panel33;
    tk::Picture* Image75;
    tk::Timer* Timer1;

  private:
    TForm1& form_;
};

} // namespace tv
