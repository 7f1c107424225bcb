#pragma once
// The page viewer: one page of a topic folder in the HTML view, named in a
// breadcrumb title and the page field, with the folder's other pages in a
// drop-down list, a loading box while a page opens, and BACK, TOP and MAP on
// the tool bar. OpenTopic is the one entry to reading.
#include "ui/toolkit/gauge.h"
#include "ui/toolkit/html_view.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/panel.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/shape.h"
#include "ui/toolkit/text_controls.h"
#include "ui/toolkit/timer.h"

#include <functional>

namespace tv {

class TForm1;

class PageViewer {
  public:
    explicit PageViewer(TForm1& form);

    void OpenTopic();
    void ListTopicPages();

    void PHTML1AfterNavigate();
    void LB2DblClick();
    void Image38Click(); // SHOW LIST
    void Image37Click(); // HIDE LIST
    void Image8Click();  // BACK
    void Image74Click(); // TOP
    void Image34Click(); // "stop reading"
    void T1Timer();

    // The slideshow screen starts the show when a topic opens as SLIDESHOW.
    std::function<void()> StartSlideshow;

    tk::TitledPanel* FashionPanel6;
    tk::HtmlView* PHTML1;
    tk::Panel* Panel2;
    tk::Panel* Panel3;
    tk::Panel* Panel7;
    tk::Panel* Panel5;
    tk::ListBox* LB2;
    tk::Panel* Panel12;
    tk::Panel* Panel13;
    tk::TitledPanel* FashionPanel9;
    tk::Gauge* Gauge1;
    tk::ToolBar* xpPanel2;
    tk::Picture* Image34;
    tk::Picture* Image26;
    tk::Picture* Image79;
    tk::Picture* Image8;
    tk::Picture* Image10;
    tk::Picture* Image9;
    tk::Picture* Image11;
    tk::Picture* Image74;
    tk::Picture* Image73;
    tk::Picture* Image47;
    tk::Picture* Image78;
    tk::Picture* Image37;
    tk::Picture* Image38;
    tk::Shape* Shape14;
    tk::Shape* Shape7;
    tk::Shape* Shape4;
    tk::Edit* Edit2;
    tk::Timer* T1;

  private:
    void StartLoadingIndicator();
    void ShowPseudoTopic(const std::string& file, const std::string& pageField);

    TForm1& form_;
};

} // namespace tv
