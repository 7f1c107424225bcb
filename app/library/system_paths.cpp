/*
 * Finds where a system path sits below the fixed root and names library files for messages:
 * libraryFileName asks pathBelowRoot for the remainder and, on a match, turns it into a
 * '/'-separated UTF-8 name, while a path outside the root is converted as it stands.
 */
#include "app/library/system_paths.h"

#include "app/text/cp1250.h"

#include <algorithm>

namespace tv {
namespace {

bool asciiEqualIgnoringCase(std::string_view a, std::string_view b)
{
    // Only ASCII letters are folded, so bytes from 0x80 up must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

// Example: "c:\TESSAVELLE\maps\x.txt" matches the 13-byte root "C:\Tessavelle", leaves
// "\maps\x.txt" and gives "maps\x.txt", a view into systemPath itself.
std::optional<std::string_view> pathBelowRoot(std::string_view systemPath)
{
    // "C:\Tessavelle" without its closing backslash.
    const std::string_view root = std::string_view(ContentRoot).substr(0, ContentRoot.size() - 1);
    if (systemPath.size() < root.size() || !asciiEqualIgnoringCase(systemPath.substr(0, root.size()), root))
        return std::nullopt;
    std::string_view rest = systemPath.substr(root.size());
    if (rest.empty())
        return rest;
    if (rest.front() != '\\' && rest.front() != '/')
        return std::nullopt; // "C:\TessavelleX\..." is another directory
    return rest.substr(1);
}

std::string libraryFileName(std::string_view systemPath)
{
    const auto below = pathBelowRoot(systemPath);
    std::string name(below ? *below : systemPath);
    if (below)
        std::replace(name.begin(), name.end(), '\\', '/');
    return fromCp1250(name).toStdString();
}

} // namespace tv
