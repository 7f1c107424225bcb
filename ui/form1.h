#pragma once
// TForm1: the one window. It owns the state record, the control registry, the
// side bar, the stack of screens and one object per screen; FormCreate runs
// the start-up sequence before the window is first shown.
#include "app/state/state_record.h"
#include "ui/toolkit/control.h"
#include "ui/toolkit/control_registry.h"
#include "ui/toolkit/dispatcher.h"

#include <QWidget>
#include <memory>

class QWebEngineProfile;

namespace tv {

class ContentLibrary;
class ErrorReport;
class SideBar;
class StartPicture;
class Screens;
class SettingsScreen;
class Menus;
class PageViewer;

namespace tk {
class Shape;
}

class TForm1 : public QWidget {
  public:
    static constexpr int kDesignWidth = 1016;
    static constexpr int kDesignHeight = 718;

    // Scripted: timers tick only when a script says so.
    enum class Clock { Real, Scripted };

    TForm1(const ContentLibrary& library, ErrorReport& errors, Clock clock = Clock::Real);
    ~TForm1() override;

    // The creation handler: the start-up sequence, each step guarded so that a
    // failing step is reported and the rest of start-up still runs.
    void FormCreate();

    void Image101Click(); // EXIT

    // Renews whichever reading screen ViewMode names.
    void RefreshView();

    StateRecord& state() { return state_; }
    const ContentLibrary& library() const { return library_; }
    tk::ControlRegistry& registry() { return registry_; }
    tk::Dispatcher& dispatcher() { return dispatcher_; }
    tk::ControlContext& context() { return ctx_; }
    QWebEngineProfile* profile() { return profile_; }
    ErrorReport& errors() { return errors_; }

    SideBar& sideBar() { return *sideBar_; }
    StartPicture& startPicture() { return *startPicture_; }
    Screens& screens() { return *screens_; }
    SettingsScreen& settings() { return *settings_; }
    Menus& menus() { return *menus_; }
    PageViewer& pageViewer() { return *pageViewer_; }

    // Client size, placed in the middle of the screen.
    void setClientSize(int width, int height);
    void centre();

  private:
    // Runs one start-up step; a failure goes to the default error report.
    void step(const char* what, const std::function<void()>& body);

    const ContentLibrary& library_;
    ErrorReport& errors_;
    StateRecord state_;
    tk::ControlRegistry registry_;
    tk::Dispatcher dispatcher_;
    tk::ControlContext ctx_{dispatcher_, registry_};
    QWebEngineProfile* profile_ = nullptr;

    tk::Shape* Shape1 = nullptr;
    std::unique_ptr<SideBar> sideBar_;
    std::unique_ptr<Screens> screens_;
    std::unique_ptr<StartPicture> startPicture_;
    std::unique_ptr<SettingsScreen> settings_;
    std::unique_ptr<Menus> menus_;
    std::unique_ptr<PageViewer> pageViewer_;
};

} // namespace tv
