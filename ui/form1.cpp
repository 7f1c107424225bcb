/*
 * Builds the single frameless window. It sets font and palette, creates the application-owned web
 * profile, the background shape and the screen objects, then runs FormCreate. Each start-up step
 * goes through the dispatcher, whose sink hands a failure to ErrorReport, so a throwing step is
 * reported and the next one still runs. Construction order matters: profile_ and Screens must
 * exist before SettingsScreen, which reaches Panel6 and the profile through the form's accessors.
 * All start-up values land in the StateRecord that state() exposes.
 */
#include "ui/form1.h"

#include "app/library/content_library.h"
#include "app/library/place_table.h"
#include "app/library/system_paths.h"
#include "app/library/window_size_setting.h"
#include "reading/menus.h"
#include "reading/page_viewer.h"
#include "ui/error_report.h"
#include "ui/font_stand_ins.h"
#include "ui/library_pictures.h"
#include "ui/screens.h"
#include "ui/settings_screen.h"
#include "ui/side_bar.h"
#include "ui/start_picture.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/shape.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

// Each step's name is logged at debug level under "tv.startup".
Q_LOGGING_CATEGORY(lcStartup, "tv.startup")

namespace tv {

TForm1::TForm1(const ContentLibrary& library, ErrorReport& errors, Clock clock)
    : library_(library), errors_(errors)
{
    ctx_.manualClock = clock == Clock::Scripted;
    InstallFontStandIns();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, tk::kWindowBlue);
    setPalette(pal);
    setAutoFillBackground(true);
    // Message boxes get this window as parent, and every dispatcher failure reaches
    // errors_.report.
    errors_.setWindow(this);
    dispatcher_.setSink([this](const QString& message) { errors_.report(message); });
    // The application owns the profile, so it outlives every view's page.
    profile_ = tk::makeSharedProfile(QCoreApplication::instance(), library_);

    // Shape1 covers the whole 1016×718 design area as background. Moving over it resets the side
    // bar.
    Shape1 = new tk::Shape(ctx_, this, QStringLiteral("Shape1"), QRect(0, 0, kDesignWidth, kDesignHeight),
                           tk::Shape::Form::Rectangle, tk::kWindowBlue, tk::kDarkBlue, 2);
    sideBar_ = std::make_unique<SideBar>(*this);
    Shape1->setOnMouseMove([this](int, int) { sideBar_->Shape1MouseMove(); });
    screens_ = std::make_unique<Screens>(*this);
    startPicture_ = std::make_unique<StartPicture>(*this);
    settings_ = std::make_unique<SettingsScreen>(*this);
    menus_ = std::make_unique<Menus>(*this);
    pageViewer_ = std::make_unique<PageViewer>(*this);
    // This handler is wired here, after Screens exists, because Screens itself does not wire it.
    screens_->FashionPanel5->setOnMouseMove([this](int, int) { sideBar_->Shape1MouseMove(); });

    // The size must be set before centre(), which uses width() and height().
    setClientSize(kDesignWidth, kDesignHeight);
    FormCreate();
    centre();
}

TForm1::~TForm1() = default;

// The step is labelled "FormCreate (what)", e.g. "FormCreate (UK places)", which names the failing
// step in the report.
void TForm1::step(const char* what, const std::function<void()>& body)
{
    qCDebug(lcStartup) << what;
    dispatcher_.run(QStringLiteral("FormCreate (") + QString::fromLatin1(what) + QLatin1Char(')'), body);
}

void TForm1::FormCreate()
{
    auto& s = state_;
    step("counters", [&] {
        s.SplashTicks = 0;
        s.FirstBlankPending = true;
    });
    step("start picture", [&] {
        // The path is written in system form with backslashes. A missing file leaves Image75
        // untouched; a decoding failure throws and is reported by step.
        const std::string start = ContentRootLower + "IMAGES\\start page.bmp";
        if (library_.fileExists(start))
            LoadLibraryPicture(*startPicture_->Image75, library_, start);
    });
    step("photo box", [&] {
        s.PhotoBoxHeight = 620;
        s.PhotoBoxWidth = 920;
    });
    step("name tables", [&] {
        const char* countries[] = {"USA",      "UK",   "REPUBLIC OF IRELAND", "ENGLAND", "NORTHERN IRELAND",
                                   "SCOTLAND", "WALES"};
        const char* topics[] = {"CULTURE", "GEOGRAPHY", "GOVERNMENT AND POLITICS", "HISTORY", "SLIDESHOW",
                                "TESTS",   "SOCIETY"};
        // The tables are filled from index 1: k=1 gives "USA"/"CULTURE" and k=7 gives
        // "WALES"/"SOCIETY". Slot 0 is not written here.
        for (int k = 1; k <= 7; ++k) {
            s.CountryNames[k] = countries[k - 1];
            s.TopicNames[k] = topics[k - 1];
        }
    });
    step("current page", [&] { s.CurrentPage.clear(); });
    step("place table", [&] { s.PlaceTable.clear(); });
    // Each file on its own, so a bad line in one leaves the other loaded.
    step("UK places", [&] {
        LoadPlaceFile(library_, ContentRootLower + "maps\\blindmapUK.txt", 1, s.PlaceTable, s.LineFields);
    });
    step("USA places", [&] {
        LoadPlaceFile(library_, ContentRootLower + "maps\\blindmapUSA.txt", 101, s.PlaceTable, s.LineFields);
    });
    step("slide map", [&] { s.SlideMapShown = false; });
    step("BACK and FORWARD", [&] {
        tk::SendToBack(pageViewer_->Image8);
        tk::SendToBack(pageViewer_->Image9);
    });
    step("blank page", [&] {
        const std::string blank = ContentRootLower + "BLANK.htm";
        // The page is only requested here. ShowHomepage arrives asynchronously, so start-up does
        // not wait for it.
        if (library_.fileExists(blank)) {
            pageViewer_->PHTML1->Homepage = blank;
            pageViewer_->PHTML1->ShowHomepage();
        }
    });
    step("window size", [&] {
        s.ScreenSize = ReadWindowSizeSetting(library_);
        // Only the two known sizes check a button. Any other value leaves both radio buttons
        // unchecked.
        if (s.ScreenSize == kSize800x600)
            settings_->RadioButton1->setChecked(true);
        if (s.ScreenSize == kSize1024x768)
            settings_->RadioButton2->setChecked(true);
    });
    step("view mode", [&] { s.ViewMode.clear(); });
    step("hover tables", [&] { menus_->FillHoverTables(); });
    step("screens", [&] {
        // Panel33 is raised last, so the start picture ends on top of the country menu.
        tk::BringToFront(screens_->FashionPanel3);
        tk::BringToFront(screens_->Panel33);
    });
}

void TForm1::Image101Click()
{
    close();
}

void TForm1::RefreshView()
{
    // Only "noslides" does anything. Any other ViewMode, including the empty one left by start-up,
    // is ignored.
    if (state_.ViewMode == "noslides") {
        pageViewer_->Panel3->setFocus();
        pageViewer_->PHTML1->ShowHomepage();
    }
}

void TForm1::setClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void TForm1::centre()
{
    // With no primary screen the window stays where it is. Example: an available area of 1920×1040
    // at the origin has center (959, 519); minus half of 1016×718 gives (451, 160).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

} // namespace tv
