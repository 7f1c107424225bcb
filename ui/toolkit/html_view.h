#pragma once
// The embedded HTML view: a thin facade over Qt WebEngine offering exactly
// what the reader needs (Homepage, ShowHomepage, GoBack, LocationURL,
// LocationName, OnAfterNavigate). Locations are reported as if the library lay
// at its fixed root, so the real directory's name never reads as a country.
#include "ui/toolkit/control.h"

#include <QWebEngineView>
#include <string>

class QWebEngineProfile;

namespace tv {
class ContentLibrary;
}

namespace tv::tk {

class HtmlView : public ControlBase<QWebEngineView> {
  public:
    HtmlView(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry,
             QWebEngineProfile* profile, const ContentLibrary& library);

    QString kind() const override { return QStringLiteral("htmlView"); }
    void describe(QJsonObject& o) const override;

    // The path of the page to show: a system path under the fixed root,
    // possibly followed by "#" and a fragment (Windows-1250 bytes).
    std::string Homepage;

    void ShowHomepage();
    void GoBack();
    std::string LocationURL() const;
    std::string LocationName() const;
    void setOnAfterNavigate(Handler h) { afterNavigate_ = std::move(h); }

    // True while a navigation has been asked for or is under way and has not
    // yet been reported.
    bool navigationPending() const;

    // The address Homepage maps to (exposed for tests and dumps).
    QUrl urlForHomepage() const;

  private:
    const ContentLibrary& library_;
    Handler afterNavigate_;
    // Starts a navigation of our own; the engine reports a URL change at once,
    // before anything has committed, which must not count as an arrival.
    // Whether asking for the address already shown is an arrival of its own:
    // it is for ShowHomepage; BACK always moves on, and arrives where it lands.
    enum class SameAddress { Arrives, MovesOn };
    void navigate(const std::function<void()>& start, SameAddress sameAddress);
    void arrived();
    void deferArrival();
    void scrollToRepeatedFragment();
    bool isSameDocument(const QUrl& url) const;

    QUrl reported_;        // the location last reported as an arrival
    QUrl document_;        // the last document that finished loading, without fragment
    bool ownCall_ = false; // inside navigate()
    bool requested_ = false;
    bool deferred_ = false; // a same-document arrival waits to be reported
};

// The off-the-record profile all views share: nothing of it reaches the disk.
// Its views read the library's pages from `library`.
QWebEngineProfile* makeSharedProfile(QObject* parent, const ContentLibrary& library);

} // namespace tv::tk
