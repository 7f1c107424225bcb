#pragma once
// A small content library written by code into a temporary directory, so each
// test states exactly the files it relies on.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace tv::testing {

class FixtureLibrary {
  public:
    // subdirectory: where inside the temporary directory the library lies
    // (lets a test put the library under a path that contains "UK" or "BLANK").
    explicit FixtureLibrary(const QString& subdirectory = QStringLiteral("library"));

    QString root() const { return root_; }

    // Writes bytes to a path relative to the root ('/' separators), making folders.
    void write(const QString& relativePath, const QByteArray& bytes) const;
    void writeBmp(const QString& relativePath, QSize size, Qt::GlobalColor color = Qt::darkBlue) const;
    void writeJpeg(const QString& relativePath, QSize size) const;
    // A page that declares its charset; title and body are plain ASCII.
    void writePage(const QString& relativePath, const QString& body = QStringLiteral("text")) const;
    void remove(const QString& relativePath) const;

    // BLANK.htm, contents, read me, and a UK and a USA topic tree of a few pages.
    void writeReadingBasics() const;

  private:
    QTemporaryDir dir_;
    QString root_;
};

} // namespace tv::testing
