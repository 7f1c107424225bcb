#pragma once
// The country menu (seven flags and the read-me picture) and the topic menu
// (the country's header strip and eight topics). Each choice is a hover pair:
// a normal picture that only reacts to the pointer passing over it and a
// larger highlighted twin that alone takes the click.
#include "app/state/state_record.h"
#include "ui/toolkit/panel.h"
#include "ui/toolkit/picture.h"

#include <array>
#include <string>

namespace tv {

class TForm1;

class Menus {
  public:
    explicit Menus(TForm1& form);

    // Start-up step: the four hover tables.
    void FillHoverTables();

    void FlagMouseMove(int slot);  // flag11MouseMove … flag18MouseMove
    void TopicMouseMove(int slot); // menu11MouseMove … menu19MouseMove
    void Panel14MouseMove();
    void Panel15MouseMove();

    void ChooseCountry(const std::string& country); // flag21Click … flag27Click
    void ChooseTopic(const char* click);            // menu21Click … menu29Click, flag28Click
    void Image102Click();                           // MAIN MENU

    tk::TitledPanel* FashionPanel3;
    tk::Panel* Panel14;
    tk::Picture* Image4;
    tk::Picture* Image6;
    std::array<tk::Picture*, 9> flag1{}; // flag11 … flag18 by slot
    std::array<tk::Picture*, 9> flag2{}; // flag21 … flag28 by slot

    tk::TitledPanel* FashionPanel4;
    tk::Panel* Panel15;
    tk::Picture* Image5;
    tk::Picture* Image68;
    tk::Picture* Image67;
    tk::Panel* Panel24;
    tk::Panel* Panel25;
    tk::Picture* sociE;
    std::array<tk::Picture*, 9> menu1{}; // menu11 … menu17, menu19 by slot
    std::array<tk::Picture*, 9> menu2{}; // menu21 … menu27, menu29 by slot

  private:
    static void highlight(const HoverTable& pictures, const HoverTable& highlights, int slot);
    static void unhighlightAll(const HoverTable& pictures, const HoverTable& highlights);

    TForm1& form_;
};

} // namespace tv
