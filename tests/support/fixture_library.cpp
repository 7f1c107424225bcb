/*
 * Writes a throwaway content library beneath a QTemporaryDir owned by each FixtureLibrary. Every
 * writer joins the relative path to root_ and creates the parent folders first. It throws
 * std::runtime_error on failure, so a test stops rather than running against a partial library.
 * writePage builds small HTML pages through write, and writeReadingBasics combines write and
 * writePage into the tree the reading tests open.
 */
#include "support/fixture_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <stdexcept>

namespace tv::testing {

FixtureLibrary::FixtureLibrary(const QString& subdirectory)
{
    // The object is useless without its temporary directory, so construction fails outright.
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary directory");
    // The subdirectory may contain slashes, and mkpath creates every level, so "a/UK" yields two
    // nested folders.
    root_ = dir_.path() + QLatin1Char('/') + subdirectory;
    QDir().mkpath(root_);
}

void FixtureLibrary::write(const QString& relativePath, const QByteArray& bytes) const
{
    const QString path = root_ + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write counts as a failure as well as a failed open, so a fixture is never left
    // half-written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

void FixtureLibrary::writeBmp(const QString& relativePath, QSize size, Qt::GlobalColor color) const
{
    QImage image(size, QImage::Format_RGB32);
    // Only the size and format of the picture matter to the tests, so one flat colour fills it.
    image.fill(color);
    const QString path = root_ + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "BMP"))
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

void FixtureLibrary::writeJpeg(const QString& relativePath, QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = root_ + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "JPEG"))
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

void FixtureLibrary::writePage(const QString& relativePath, const QString& body) const
{
    // The title is the file name without folder and extension, so "UK/TESTS/TEST I.htm" gets the
    // title "TEST I".
    const QString html = QStringLiteral("<html><head><meta charset=\"windows-1250\"><title>%1</title></head>"
                                        "<body><a name=\"top\"></a><p>%2</p></body></html>\r\n")
                             .arg(QFileInfo(relativePath).completeBaseName(), body);
    // toLatin1 keeps the ASCII text byte for byte, which the declared charset reads the same way.
    write(relativePath, html.toLatin1());
}

void FixtureLibrary::remove(const QString& relativePath) const
{
    // The result is ignored, so removing a file that is not there does nothing.
    QFile::remove(root_ + QLatin1Char('/') + relativePath);
}

void FixtureLibrary::writeReadingBasics() const
{
    write(QStringLiteral("BLANK.htm"), QByteArray("<html><body></body></html>\r\n"));
    writePage(QStringLiteral("contents.htm"));
    writePage(QStringLiteral("read me.htm"));
    // Spaces in the link are written as %20, and the link points to the England page written
    // below.
    writePage(QStringLiteral("UK/GEOGRAPHY/PHYSICAL AND HUMAN GEOGRAPHY.htm"),
              QStringLiteral(
                  "<a id=\"eng\" "
                  "href=\"../../ENGLAND/HISTORY/AN%20OUTLINE%20OF%20ENGLISH%20HISTORY.htm\">England</a>"));
    writePage(QStringLiteral("UK/GEOGRAPHY/CLIMATE.htm"));
    writePage(QStringLiteral("UK/TESTS/TEST I.htm"));
    writePage(QStringLiteral("ENGLAND/HISTORY/AN OUTLINE OF ENGLISH HISTORY.htm"));
    writePage(QStringLiteral("ENGLAND/HISTORY/THE TUDORS.htm"));
    writePage(QStringLiteral("USA/GEOGRAPHY/GEOGRAPHY.htm"));
    writePage(QStringLiteral("USA/TESTS/QUIZ ONE.htm"));
}

} // namespace tv::testing
