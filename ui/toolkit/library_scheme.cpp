/*
 * Serves the library's pages to the web engine under its own scheme with a fixed host, and maps
 * plain file addresses onto that scheme. registerLibraryScheme must run before the web engine is
 * set up. installLibraryScheme then gives a profile a handler that reads files through its own
 * ContentLibrary object, and a gate that redirects file requests under the root to the scheme and
 * blocks all other file requests. Paths cross between Windows-1250 system paths and decoded URL
 * paths.
 */
#include "ui/toolkit/library_scheme.h"

#include "app/library/content_library.h"
#include "app/library/library_error.h"
#include "app/library/system_paths.h"
#include "app/text/cp1250.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <algorithm>

Q_LOGGING_CATEGORY(lcLibraryScheme, "tv.html.library")

namespace tv::tk {

namespace {

const QByteArray kScheme = QByteArrayLiteral("tessavelle");
const QString kHost = QStringLiteral("library");

QByteArray mimeTypeOf(const QString& path)
{
    static const std::pair<const char*, const char*> types[] = {
        {"htm", "text/html"},  {"html", "text/html"}, {"css", "text/css"},      {"js", "text/javascript"},
        {"txt", "text/plain"}, {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"},   {"png", "image/png"},
        {"gif", "image/gif"},  {"bmp", "image/bmp"},  {"svg", "image/svg+xml"}, {"ico", "image/x-icon"},
    };
    // Without a dot, lastIndexOf gives -1 and the whole path is compared; "Page.HTM" gives "htm".
    const QString suffix = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    for (const auto& [extension, type] : types)
        if (suffix == QLatin1String(extension))
            return QByteArray(type);
    return QByteArrayLiteral("application/octet-stream");
}

class LibraryGate : public QWebEngineUrlRequestInterceptor {
  public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

class LibrarySchemeHandler : public QWebEngineUrlSchemeHandler {
  public:
    // The handler holds its own ContentLibrary object rather than a reference to the caller's.
    LibrarySchemeHandler(ContentLibrary library, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent), library_(std::move(library))
    {}
    void requestStarted(QWebEngineUrlRequestJob* job) override;

  private:
    ContentLibrary library_;
};

} // namespace

void registerLibraryScheme()
{
    // The static initializer registers the scheme only once, however often this is called.
    static const bool registered = [] {
        QWebEngineUrlScheme scheme(kScheme);
        // Host syntax makes the addresses hierarchical, so that relative links
        // and ".." resolve as they do between files.
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
        // A local scheme keeps remote content away from the library; its pages
        // need local access to load their own pictures, and the profile closes
        // plain files to them.
        scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                        QWebEngineUrlScheme::LocalAccessAllowed);
        QWebEngineUrlScheme::registerScheme(scheme);
        return true;
    }();
    Q_UNUSED(registered);
}

QUrl libraryUrl(std::string_view pathBelowRoot)
{
    // For example, "Maps\a b.htm" becomes the path "/Maps/a b.htm". Decoded mode leaves the
    // percent-encoding to QUrl.
    QString path = fromCp1250(pathBelowRoot);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    url.setHost(kHost);
    url.setPath(QLatin1Char('/') + path, QUrl::DecodedMode);
    return url;
}

std::optional<std::string> pathOfLibraryUrl(const QUrl& url)
{
    if (url.scheme() != QLatin1String(kScheme))
        return std::nullopt;
    // Drops the leading slash and converts back to Windows-1250; slashes stay forward.
    QString path = url.path(QUrl::FullyDecoded);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return toCp1250(path);
}

std::optional<QUrl> libraryUrlOfFileUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    QString path = url.path(QUrl::FullyDecoded);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const std::string systemPath = toCp1250(path);
    const auto below = pathBelowRoot(systemPath);
    if (!below)
        return std::nullopt;
    QUrl target = libraryUrl(*below);
    // The fragment is kept, so an anchor in a file link still works after the redirect.
    if (url.hasFragment())
        target.setFragment(url.fragment(QUrl::FullyDecoded));
    return target;
}

void LibraryGate::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QUrl url = info.requestUrl();
    // Only plain file requests are touched; scheme requests and remote ones pass unchanged.
    if (!url.isLocalFile())
        return;
    if (const auto target = libraryUrlOfFileUrl(url)) {
        info.redirect(*target);
    } else {
        qCInfo(lcLibraryScheme) << "refused" << url;
        info.block(true);
    }
}

void LibrarySchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    const auto below = pathOfLibraryUrl(job->requestUrl());
    // value_or keeps the concatenation valid when the URL is not the scheme's; that case fails
    // just below.
    const std::string systemPath = ContentRoot + below.value_or(std::string());
    if (!below || !library_.fileExists(systemPath)) {
        // A browser's answer to a missing file: the view shows its error page.
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    try {
        // The buffer is parented to the job, so it is freed together with the job.
        auto* body = new QBuffer(job);
        body->setData(QByteArray::fromStdString(library_.readBytes(systemPath)));
        job->reply(mimeTypeOf(job->requestUrl().path()), body);
    } catch (const LibraryError& e) {
        // A page that cannot be read fails in the view as a broken file does in
        // a browser; the reader's own steps never depend on it.
        qCWarning(lcLibraryScheme) << e.what();
        job->fail(QWebEngineUrlRequestJob::RequestFailed);
    }
}

void installLibraryScheme(QWebEngineProfile* profile, const ContentLibrary& library)
{
    // Both objects are parented to the profile and live as long as it does.
    profile->installUrlSchemeHandler(kScheme, new LibrarySchemeHandler(library, profile));
    profile->setUrlRequestInterceptor(new LibraryGate(profile));
}

} // namespace tv::tk
