#include "app/library/content_library.h"

#include "app/library/directory_cache.h"
#include "app/library/library_error.h"
#include "app/library/picture_decoder.h"
#include "app/library/system_paths.h"
#include "app/text/cp1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {
namespace {

// The components of the part below the root, with "." and empty ones dropped
// and ".." taken back lexically, as the system's own platform does before it
// touches the disk. Nothing when ".." would climb above the root.
std::optional<QStringList> componentsBelowRoot(std::string_view systemPath)
{
    const auto below = pathBelowRoot(systemPath);
    if (!below)
        return std::nullopt;
    QStringList components;
    QString text = fromCp1250(*below);
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
    for (const QString& part : text.split(QLatin1Char('\\'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (components.isEmpty())
                return std::nullopt;
            components.removeLast();
            continue;
        }
        components.append(part);
    }
    return components;
}

[[noreturn]] void fail(std::string_view systemPath, const std::string& what)
{
    throw LibraryError(libraryFileName(systemPath) + ": " + what);
}

} // namespace

ContentLibrary::ContentLibrary(QString rootDirectory)
    : root_(QDir::cleanPath(QDir(rootDirectory).absolutePath())), rootBytes_(QFile::encodeName(root_)),
      cache_(std::make_shared<DirectoryCache>())
{}

// A lookup depends on the listing of every folder on the way. An exact hit
// cannot be displaced by any change to its folder short of removing or
// replacing the entry, and that shows in the stat of the last folder, which
// goes through every entry of the path. So only the folders where the answer
// was a miss or a hit without regard to case, and the last folder, are
// checked against the disk; if any fails, every folder is.
ContentLibrary::Lookup ContentLibrary::lookUp(std::string_view systemPath) const
{
    const auto components = componentsBelowRoot(systemPath);
    if (!components)
        return {};
    if (!components->isEmpty())
        if (const auto quick = walk(*components, false))
            return *quick;
    return *walk(*components, true);
}

std::optional<ContentLibrary::Lookup> ContentLibrary::walk(const QStringList& components,
                                                           bool checkEveryFolder) const
{
    Lookup result;
    result.underRoot = true;
    result.real = rootBytes_;
    const auto listingOf = [&](const QByteArray& path) {
        return checkEveryFolder ? cache_->listing(path) : cache_->kept(path);
    };
    std::shared_ptr<const DirectoryListing> listing = listingOf(result.real);
    qsizetype i = 0;
    for (; i < components.size(); ++i) {
        if (!listing) {
            if (!checkEveryFolder)
                return std::nullopt;
            break;
        }
        const auto match = listing->find(components.at(i));
        const bool last = i + 1 == components.size();
        if (!checkEveryFolder && (!match || !match->exact || last) &&
            !DirectoryCache::isCurrent(result.real, *listing))
            return std::nullopt;
        if (!match)
            break;
        if (!result.real.endsWith('/'))
            result.real += '/';
        result.real += listing->raw[match->index];
        result.type = listing->types[match->index];
        // The last entry need not be a folder; whether it is a file is for
        // the caller to ask.
        if (!last)
            listing = listingOf(result.real);
    }
    // With no components the library directory itself must be there.
    result.found = i == components.size() && (i > 0 || listing);
    for (; i < components.size(); ++i) {
        if (!result.real.endsWith('/'))
            result.real += '/';
        result.real += QFile::encodeName(components.at(i));
    }
    return result;
}

std::optional<QString> ContentLibrary::resolve(std::string_view systemPath) const
{
    const Lookup lookup = lookUp(systemPath);
    if (!lookup.found)
        return std::nullopt;
    return QFile::decodeName(lookup.real);
}

// Whether what a lookup found is of the kind asked for. The kind its folder
// listed is current, since the folder was checked; a link, or a file system
// that does not tell, costs a stat.
bool ContentLibrary::isKind(const Lookup& lookup, bool folder)
{
    if (!lookup.found)
        return false;
    if (lookup.type == DT_REG || lookup.type == DT_DIR)
        return (lookup.type == DT_DIR) == folder;
    struct stat state {};
    return ::stat(lookup.real.constData(), &state) == 0 &&
           (folder ? S_ISDIR(state.st_mode) : S_ISREG(state.st_mode));
}

bool ContentLibrary::fileExists(std::string_view systemPath) const
{
    return isKind(lookUp(systemPath), false);
}

bool ContentLibrary::folderExists(std::string_view systemPath) const
{
    return isKind(lookUp(systemPath), true);
}

std::vector<std::string> ContentLibrary::listFolder(std::string_view folderSystemPath,
                                                    std::string_view extension) const
{
    std::vector<std::string> names;
    const auto real = resolve(folderSystemPath);
    if (!real)
        return names;
    const auto listing = cache_->listing(QFile::encodeName(*real));
    if (!listing)
        return names;
    const QString suffix = QLatin1Char('.') + fromCp1250(extension);
    QStringList matching;
    for (const QString& name : listing->names)
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            matching.push_back(name);
    std::sort(matching.begin(), matching.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    for (const QString& name : matching)
        names.push_back(toCp1250(name));
    return names;
}

std::string ContentLibrary::readBytes(std::string_view systemPath) const
{
    const auto real = resolve(systemPath);
    if (!real)
        fail(systemPath, "not found");
    // Non-blocking, so that a pipe or device standing where a file should be
    // cannot hold the program at open.
    const int fd = ::open(QFile::encodeName(*real).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        fail(systemPath, std::string("cannot be opened (") + std::strerror(errno) + ")");
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat state {};
    if (::fstat(fd, &state) != 0)
        fail(systemPath, std::string("cannot be read (") + std::strerror(errno) + ")");
    if (!S_ISREG(state.st_mode))
        fail(systemPath, "is not a file");
    if (state.st_size > kMaxFileBytes)
        fail(systemPath, "is too large (" + std::to_string(state.st_size) + " bytes; at most " +
                             std::to_string(kMaxFileBytes) + ")");
    // One byte more than the bound, so that a file that grew past it since
    // fstat is caught too.
    const auto limit = static_cast<std::size_t>(kMaxFileBytes) + 1;
    std::string content;
    content.resize(static_cast<std::size_t>(state.st_size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.size())
            content.resize(std::min(content.size() + 65536, limit));
        if (filled == limit)
            fail(systemPath, "is too large (more than " + std::to_string(kMaxFileBytes) + " bytes)");
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(systemPath, std::string("cannot be read (") + std::strerror(errno) + ")");
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    content.resize(filled);
    return content;
}

QImage ContentLibrary::loadPicture(std::string_view systemPath, QSize maxSize, QSize* naturalSize) const
{
    const std::string data = readBytes(systemPath);
    return decodePicture(data, libraryFileName(systemPath), maxSize, naturalSize);
}

} // namespace tv
