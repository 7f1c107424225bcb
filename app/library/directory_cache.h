#pragma once
// Listings of library directories, kept between lookups so that probing many
// missing files costs one stat of each directory on the way, not a scan.
// A listing is used again only while the directory's identity and change
// times are those it was taken with, and only once the directory had been
// quiet for a while when it was taken: a file system stamps times coarsely
// (FAT to two seconds), so a change in the same tick as the listing would
// otherwise leave the times unchanged and the listing stale.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace tv {

class DirectoryListing {
  public:
    // Entry names as the file system gives them (bytes) and as text (UTF-8),
    // in the order the file system lists them; "." and ".." left out.
    std::vector<QByteArray> raw;
    std::vector<QString> names;
    // The entries' kinds as readdir gives them (DT_REG, DT_DIR, DT_LNK,
    // DT_UNKNOWN, ...): current as long as the listing is, since an entry
    // changes kind only by being removed or replaced.
    std::vector<unsigned char> types;

    struct Match {
        std::size_t index;
        bool exact; // spelled as asked; no later change can displace it
    };
    // The entry called `name`: an exact match first, else the first entry
    // equal to it without regard to case.
    std::optional<Match> find(const QString& name) const;

  private:
    friend class DirectoryCache;
    QHash<QString, std::size_t> exact_;
    QHash<QString, std::size_t> folded_;
    struct stat identity_ {};
    bool settled_ = false;
};

class DirectoryCache {
  public:
    // The current listing of the directory at `path`, or null when there is
    // no directory there (or it cannot be listed).
    std::shared_ptr<const DirectoryListing> listing(const QByteArray& path);

    // The listing kept for `path`, not checked against the disk; null if none.
    std::shared_ptr<const DirectoryListing> kept(const QByteArray& path);

    // Whether a kept listing still describes the directory at `path`: one stat.
    static bool isCurrent(const QByteArray& path, const DirectoryListing& listing);

  private:
    std::mutex mutex_;
    QHash<QByteArray, std::shared_ptr<const DirectoryListing>> listings_;
};

} // namespace tv
