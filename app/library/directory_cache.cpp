#include "app/library/directory_cache.h"

#include "app/library/library_log.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>

namespace tv {
namespace {

// How long a directory must have been left alone before a listing of it is
// trusted on its times alone: the coarsest common time stamp (FAT) is 2 s.
constexpr std::int64_t kSettleNanoseconds = 2'000'000'000;
// A library has a few hundred folders; a bound keeps a runaway walk from
// holding on to listings without end.
constexpr qsizetype kMaxListings = 4096;

std::int64_t nanoseconds(const timespec& t)
{
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

bool sameDirectoryState(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && nanoseconds(a.st_mtim) == nanoseconds(b.st_mtim) &&
           nanoseconds(a.st_ctim) == nanoseconds(b.st_ctim);
}

std::shared_ptr<DirectoryListing> readDirectory(const QByteArray& path)
{
    DIR* dir = ::opendir(path.constData());
    if (!dir) {
        qCDebug(lcLibrary) << "cannot list" << path << std::strerror(errno);
        return nullptr;
    }
    auto listing = std::make_shared<DirectoryListing>();
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name);
        if (raw == ".." || raw == ".")
            continue;
        listing->raw.push_back(raw);
        listing->names.push_back(QString::fromUtf8(raw));
        listing->types.push_back(entry->d_type);
    }
    ::closedir(dir);
    return listing;
}

} // namespace

std::optional<DirectoryListing::Match> DirectoryListing::find(const QString& name) const
{
    if (const auto it = exact_.constFind(name); it != exact_.cend())
        return Match{*it, true};
    if (const auto it = folded_.constFind(name.toCaseFolded()); it != folded_.cend())
        return Match{*it, false};
    return std::nullopt;
}

std::shared_ptr<const DirectoryListing> DirectoryCache::kept(const QByteArray& path)
{
    const std::lock_guard lock(mutex_);
    return listings_.value(path);
}

bool DirectoryCache::isCurrent(const QByteArray& path, const DirectoryListing& listing)
{
    struct stat state {};
    return listing.settled_ && ::stat(path.constData(), &state) == 0 && S_ISDIR(state.st_mode) &&
           sameDirectoryState(listing.identity_, state);
}

std::shared_ptr<const DirectoryListing> DirectoryCache::listing(const QByteArray& path)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    struct stat state {};
    if (::stat(path.constData(), &state) != 0 || !S_ISDIR(state.st_mode)) {
        const std::lock_guard lock(mutex_);
        listings_.remove(path);
        return nullptr;
    }
    {
        const std::lock_guard lock(mutex_);
        const auto it = listings_.constFind(path);
        if (it != listings_.cend() && (*it)->settled_ && sameDirectoryState((*it)->identity_, state))
            return *it;
    }

    auto listing = readDirectory(path);
    if (!listing)
        return nullptr;
    listing->identity_ = state;
    // The clock was read before the stat: a listing taken at least the settle
    // time after the last change is safe, since any later change gets a
    // newer time stamp and so fails sameDirectoryState.
    listing->settled_ = nanoseconds(now) - nanoseconds(state.st_mtim) >= kSettleNanoseconds;
    for (std::size_t i = 0; i < listing->names.size(); ++i)
        listing->exact_.insert(listing->names[i], i);
    // Of several entries equal without regard to case, the first listed wins.
    for (std::size_t i = listing->names.size(); i-- > 0;)
        listing->folded_.insert(listing->names[i].toCaseFolded(), i);
    qCDebug(lcLibrary) << "listed" << path << listing->names.size() << "entries"
                       << (listing->settled_ ? "" : "(recently changed, listed again next time)");

    const std::lock_guard lock(mutex_);
    if (listings_.size() >= kMaxListings)
        listings_.clear();
    listings_.insert(path, listing);
    return listing;
}

} // namespace tv
