#pragma once
// The nine full-size screens, lying on top of one another right of the side
// bar. A screen is shown by bringing it to the front and put away by sending
// it to the back, so closing a screen uncovers the one the learner came from.
#include "ui/toolkit/panel.h"

namespace tv {

class TForm1;

class Screens {
  public:
    static constexpr QRect kScreenRect{74, 9, 935, 700};

    explicit Screens(TForm1& form);

    // In design order, bottom to top.
    tk::TitledPanel* FashionPanel7;  // FIND
    tk::TitledPanel* FashionPanel8;  // map of the British Isles
    tk::TitledPanel* FashionPanel10; // blind map
    tk::Panel* Panel6;               // settings and help
    tk::TitledPanel* FashionPanel3;  // country menu
    tk::Panel* Panel33;              // start picture
    tk::TitledPanel* FashionPanel4;  // topic menu
    tk::TitledPanel* FashionPanel6;  // page viewer
    tk::TitledPanel* FashionPanel5;  // slideshow
};

} // namespace tv
