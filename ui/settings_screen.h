#pragma once
// The settings and help screen: the help page and the settings box with the
// two window sizes.
#include "ui/toolkit/html_view.h"
#include "ui/toolkit/panel.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/text_controls.h"

namespace tv {

class TForm1;

class SettingsScreen {
  public:
    explicit SettingsScreen(TForm1& form);

    tk::Panel* Panel6;
    tk::HtmlView* PHTML3;
    tk::Panel* Panel27;
    tk::Panel* Panel29;
    tk::Panel* Panel30;
    tk::Panel* Panel26;
    tk::TitledPanel* FPanel1;
    tk::TitledPanel* FashionPanel1;
    tk::RadioButton* RadioButton1;
    tk::RadioButton* RadioButton2;
    tk::TitledPanel* FashionPanel2;
    tk::CheckBox* cb1;
    tk::Panel* Panel11;
    tk::Picture* Image46;
};

} // namespace tv
