#pragma once
// The side bar: four hover buttons (SEARCH, MAIN MENU, SETTINGS, EXIT), each a
// normal picture that only reacts to the pointer passing over it and a larger
// highlighted twin that alone takes the click, plus the side band and the
// captions under the buttons.
#include "ui/toolkit/picture.h"

namespace tv {

class TForm1;

class SideBar {
  public:
    explicit SideBar(TForm1& form);

    // Every pair back to its normal picture: EXIT, SETTINGS, MAIN MENU, SEARCH.
    void SideBarReset();

    void Image13MouseMove(); // SEARCH
    void Image2MouseMove();  // MAIN MENU
    void Image12MouseMove(); // SETTINGS
    void Image1MouseMove();  // EXIT
    void Image3MouseMove();  // side band: only SEARCH returns to normal
    void Shape1MouseMove();  // background and the bare reading and settings screens

    tk::Picture* Image13;
    tk::Picture* Image7;
    tk::Picture* Image2;
    tk::Picture* Image102;
    tk::Picture* Image12;
    tk::Picture* Image112;
    tk::Picture* Image1;
    tk::Picture* Image101;
    tk::Picture* Image3;
    tk::Picture* Image66;
    tk::Picture* Image65;
    tk::Picture* Image64;
    tk::Picture* Image63;

  private:
    static void highlight(tk::Picture* normal, tk::Picture* twin);
    static void unhighlight(tk::Picture* normal, tk::Picture* twin);
};

} // namespace tv
