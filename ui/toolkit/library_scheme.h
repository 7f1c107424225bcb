#pragma once
// Library pages reach the views through an address scheme of their own, so
// that every address a page names (its links, pictures, styles, scripts) is
// looked up the way the system looks up its own paths: without regard to
// letter case, as on the file systems the libraries are written on, and never
// outside the library. The address keeps the letters as they were written,
// so a location reads back exactly as the system or the link spelled it.
#include <QUrl>
#include <optional>
#include <string>
#include <string_view>

class QWebEngineProfile;

namespace tv {
class ContentLibrary;
}

namespace tv::tk {

// Must run before the application object exists.
void registerLibraryScheme();

// The address of a path below the fixed root ("UK\GEOGRAPHY\X.htm",
// Windows-1250, '\' or '/' separators).
QUrl libraryUrl(std::string_view pathBelowRoot);

// The path below the fixed root that a library address names (Windows-1250,
// '/' separators, no leading '/'), or nothing for another kind of address.
std::optional<std::string> pathOfLibraryUrl(const QUrl& url);

// The library address of a plain-file address under the fixed root
// ("file:///C:/Tessavelle/UK/X.htm", as a page written for it may name its
// files), or nothing.
std::optional<QUrl> libraryUrlOfFileUrl(const QUrl& url);

// Serves the library to every view of the profile, and keeps plain files
// closed to them: an address under the fixed root goes to the library, any
// other is refused.
void installLibraryScheme(QWebEngineProfile* profile, const ContentLibrary& library);

} // namespace tv::tk
