#pragma once
// A content library built by code in a temporary directory. The library lies
// in "lib/" of the temporary directory, so that a file beside it ("outside")
// can show that no path reaches out of the library.
#include "app/library/content_library.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string_view>
#include <sys/stat.h>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tv::test {

class LibraryFixture {
  public:
    LibraryFixture()
    {
        EXPECT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath(QStringLiteral("lib"));
    }

    QString root() const { return dir_.path() + QStringLiteral("/lib"); }
    QString outside() const { return dir_.path(); }

    // Writes a file below the library (path with '/', UTF-8), making folders.
    void write(const QString& relative, std::string_view bytes) const
    {
        writeAt(root() + QLatin1Char('/') + relative, bytes);
    }

    static void writeAt(const QString& path, std::string_view bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    void makeDir(const QString& relative) const { QDir(root()).mkpath(relative); }

    // Dates every folder of the library an hour back, as in a library
    // installed some time ago, whose folder listings may be kept.
    void age() const
    {
        const auto setOld = [](const QString& path) {
            timespec times[2];
            ::clock_gettime(CLOCK_REALTIME, &times[0]);
            times[0].tv_sec -= 3600;
            times[1] = times[0];
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        };
        QDirIterator it(root(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            setOld(it.next());
        setOld(root());
    }

    ContentLibrary library() const { return ContentLibrary(root()); }

  private:
    QTemporaryDir dir_;
};

} // namespace tv::test
