#include "ui/toolkit/html_view.h"

#include "app/library/content_library.h"
#include "app/library/system_paths.h"
#include "app/text/cp1250.h"
#include "ui/toolkit/library_scheme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <algorithm>

Q_LOGGING_CATEGORY(lcHtml, "tv.html")

namespace tv::tk {

namespace {

// Pages behave as in a browser, except that nothing leaves the view: no
// second window, and no address handed to an outside program.
class ReaderPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;

  protected:
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

    // A plain file outside the fixed root is not opened, and the view stays
    // where it is; one under it is sent to the library by the profile's gate.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        if (!url.isLocalFile() || libraryUrlOfFileUrl(url))
            return true;
        qCInfo(lcHtml) << "refused" << url;
        return false;
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                  const QString& source) override
    {
        qCDebug(lcHtml) << source << line << message;
    }
};

std::string percentSpaces(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == ' ')
            out += "%20";
        else
            out += c;
    }
    return out;
}

} // namespace

QWebEngineProfile* makeSharedProfile(QObject* parent, const ContentLibrary& library)
{
    auto* profile = new QWebEngineProfile(parent); // no storage name: off the record
    installLibraryScheme(profile, library);
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setSpellCheckEnabled(false);
    auto* s = profile->settings();
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    s->setDefaultTextEncoding(QStringLiteral("windows-1250"));
    return profile;
}

HtmlView::HtmlView(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry,
                   QWebEngineProfile* profile, const ContentLibrary& library)
    : ControlBase(ctx, parent, name, Layer::Windowed), library_(library)
{
    setPage(new ReaderPage(profile, this));
    setGeometry(geometry);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Measured on WebEngine 6.4: urlChanged fires synchronously inside
    // setUrl, before the navigation has committed, and not at all for a reload
    // of the same address; loadFinished comes for every document load (the
    // same address again included) but never for a jump within a document.
    // So a document load arrives at loadFinished, and a jump within the
    // document (a fragment, BACK to a fragment) at its URL change.
    QObject::connect(this, &QWebEngineView::loadStarted, this, [this] { requested_ = false; });
    QObject::connect(this, &QWebEngineView::loadFinished, this, [this](bool) {
        requested_ = false;
        document_ = url().adjusted(QUrl::RemoveFragment);
        arrived();
    });
    QObject::connect(this, &QWebEngineView::urlChanged, this, [this](const QUrl& u) {
        if (page()->isLoading() || !isSameDocument(u))
            return; // a document load is coming: loadFinished reports it
        if (deferred_)
            return;
        if (u.adjusted(QUrl::RemoveFragment) == reported_.adjusted(QUrl::RemoveFragment) &&
            u.fragment(QUrl::FullyDecoded) == reported_.fragment(QUrl::FullyDecoded))
            return; // the engine reports a jump twice when it re-encodes a '#' of the fragment
        if (ownCall_) {
            // Reported once control is back in the event loop, after the caller is done.
            deferArrival();
            return;
        }
        arrived();
    });
}

bool HtmlView::navigationPending() const
{
    // The page's own flag, not the count of started and finished loads: a
    // load that a newer one cancels may report its end after the newer start.
    return requested_ || deferred_ || page()->isLoading();
}

bool HtmlView::isSameDocument(const QUrl& u) const
{
    return !document_.isEmpty() && u.adjusted(QUrl::RemoveFragment) == document_;
}

void HtmlView::arrived()
{
    requested_ = false;
    reported_ = url();
    qCDebug(lcHtml) << objectName() << "arrived at" << url();
    scrollToRepeatedFragment();
    run("AfterNavigate", afterNavigate_);
}

void HtmlView::scrollToRepeatedFragment()
{
    // TOP appends "#top#top" to the address each time. The engine looks for an
    // anchor named "top#top", finds none and stays put; the learner asked for
    // the anchor named before the second "#" (or the top of the page).
    const QString fragment = url().fragment(QUrl::FullyDecoded);
    const qsizetype second = fragment.indexOf(QLatin1Char('#'));
    if (second < 0)
        return;
    // The name goes to the script as JSON, so no character of it can change the script.
    const QString name =
        QString::fromUtf8(QJsonDocument(QJsonArray{fragment.left(second)}).toJson(QJsonDocument::Compact));
    page()->runJavaScript(
        QStringLiteral(
            "(function(n){var e=document.getElementById(n)||document.getElementsByName(n)[0];"
            "if(e){e.scrollIntoView();}else if(n.toLowerCase()==='top'){window.scrollTo(0,0);}})(%1[0]);")
            .arg(name));
}

void HtmlView::navigate(const std::function<void()>& start, SameAddress sameAddress)
{
    const QUrl before = url();
    requested_ = true;
    ownCall_ = true;
    start();
    ownCall_ = false;
    // Going again to the fragment the view shows is a jump within the document
    // that changes no address, so the engine says nothing; it is an arrival all the same.
    // BACK only leaves once the engine gets to it, so there the address is
    // still the old one when the call returns, and no arrival is due yet.
    if (sameAddress == SameAddress::Arrives && !deferred_ && before.hasFragment() && url() == before &&
        !page()->isLoading())
        deferArrival();
}

void HtmlView::deferArrival()
{
    deferred_ = true;
    QTimer::singleShot(0, this, [this] {
        deferred_ = false;
        arrived();
    });
}

void HtmlView::describe(QJsonObject& o) const
{
    o.insert(QStringLiteral("homepage"), fromCp1250(Homepage));
    o.insert(QStringLiteral("locationURL"), fromCp1250(LocationURL()));
    o.insert(QStringLiteral("locationName"), fromCp1250(LocationName()));
}

QUrl HtmlView::urlForHomepage() const
{
    const auto hash = Homepage.find('#');
    const auto below = pathBelowRoot(std::string_view(Homepage).substr(0, hash));
    // A path that names nothing still navigates, and fails as a browser would.
    if (!below)
        return QUrl(QStringLiteral("about:blank"));
    QUrl url = libraryUrl(*below);
    if (hash != std::string::npos)
        url.setFragment(fromCp1250(std::string_view(Homepage).substr(hash + 1)));
    return url;
}

void HtmlView::ShowHomepage()
{
    const QUrl target = Homepage.empty() ? QUrl(QStringLiteral("about:blank")) : urlForHomepage();
    navigate([&] { setUrl(target); }, SameAddress::Arrives);
}

void HtmlView::GoBack()
{
    if (history()->canGoBack())
        navigate([&] { back(); }, SameAddress::MovesOn);
}

std::string HtmlView::LocationURL() const
{
    const QUrl u = url();
    if (u.isEmpty())
        return {};
    const auto below = pathOfLibraryUrl(u);
    if (!below)
        return toCp1250(u.toDisplayString());
    std::string s = "file:///" + ContentRoot;
    std::replace(s.begin(), s.end(), '\\', '/');
    s = percentSpaces(s + *below);
    if (u.hasFragment())
        s += "#" + toCp1250(u.fragment(QUrl::FullyDecoded));
    return s;
}

std::string HtmlView::LocationName() const
{
    const QUrl u = url();
    if (u.isEmpty())
        return {};
    const auto below = pathOfLibraryUrl(u);
    if (!below)
        return toCp1250(u.toDisplayString());
    std::string name = below->substr(below->rfind('/') + 1);
    if (u.hasFragment())
        return name + "#" + toCp1250(u.fragment(QUrl::FullyDecoded));
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

} // namespace tv::tk
