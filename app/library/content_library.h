#pragma once
// The one mapping from the system's fixed-root paths ("C:\Tessavelle\UK\..."),
// written with either drive-letter case and '\' separators, to files in the
// library directory chosen at start. Every component is looked up without
// regard to letter case. Nothing here ever opens a file for writing.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class DirectoryCache;

class ContentLibrary {
  public:
    // rootDirectory is made absolute and clean; copies share one listing cache.
    explicit ContentLibrary(QString rootDirectory);

    const QString& rootDirectory() const { return root_; }

    // The real path of the file or folder a system path names, or nothing when
    // no such entry exists (or the path is not under the fixed root). '/' is a
    // separator as well as '\'; empty and "." components are skipped and ".."
    // goes up one folder, but never above the root: such a path names nothing.
    // A change to the library is seen at the next lookup.
    std::optional<QString> resolve(std::string_view systemPath) const;

    bool fileExists(std::string_view systemPath) const;
    bool folderExists(std::string_view systemPath) const;

    // Names (Windows-1250) of the entries of a folder whose names end in
    // "." + extension, compared without regard to case; files and sub-folders,
    // hidden entries included. Sorted by name without regard to case, as the
    // file system the libraries are written on lists them: Linux file systems
    // list in no fixed order, and the first page of a list is opened by name.
    std::vector<std::string> listFolder(std::string_view folderSystemPath, std::string_view extension) const;

    // The whole content of a file, for the text reader. Throws LibraryError
    // naming the file when it is missing, is not a regular file, cannot be
    // read, or is larger than kMaxFileBytes.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
    std::string readBytes(std::string_view systemPath) const;

    // Decodes a BMP (Qt's reader) or JPEG (libjpeg) picture, told apart by
    // their first bytes. With maxSize set, a JPEG larger than it is decoded
    // with DCT scaling (k/8) to the smallest scale at which it still covers
    // its fit into maxSize (aspect ratio kept), so it is never enlarged when
    // shown at that fit. naturalSize, when given, receives the picture's own
    // size before any scaling. JPEGs come back as Format_RGB32. Throws
    // LibraryError naming the file when it is missing, unreadable, does not
    // decode, is cut short, or is too large to hold in memory.
    QImage loadPicture(std::string_view systemPath, QSize maxSize = {}, QSize* naturalSize = nullptr) const;

  private:
    struct Lookup {
        bool underRoot = false; // the path is below the root and stays there
        bool found = false;     // every component exists
        QByteArray real;        // as far as found, the rest as written
        unsigned char type = 0; // the found entry's kind, as its folder lists it
    };
    Lookup lookUp(std::string_view systemPath) const;
    static bool isKind(const Lookup& lookup, bool folder);
    std::optional<Lookup> walk(const QStringList& components, bool checkEveryFolder) const;

    QString root_;
    QByteArray rootBytes_;
    std::shared_ptr<DirectoryCache> cache_;
};

} // namespace tv
