// The sample library walked the way the reader walks it: every topic the menu
// can open, every page the page list offers, every link a learner can click.
// A wrong start page or a broken link shows nothing and reports nothing in
// the reader, so these checks are the only place such a fault surfaces.
#include "app/library/content_library.h"
#include "app/library/system_paths.h"
#include "reading/location_keys.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

QString libraryDirectory()
{
    return qEnvironmentVariable("TESSAVELLE_SOURCE_LIBRARY");
}

// Without the variable every lookup would quietly walk the working directory.
#define ASSERT_LIBRARY_SET()                                                                                 \
    ASSERT_FALSE(libraryDirectory().isEmpty()) << "TESSAVELLE_SOURCE_LIBRARY is not set"

// --- what the menus open --------------------------------------------------

struct TopicStart {
    const char* country;
    const char* topic;
    const char* page; // empty: the first page the folder listing gives
};

void PrintTo(const TopicStart& start, std::ostream* out)
{
    *out << start.country << " / " << start.topic;
}

// The first page each topic click opens, per country. SOCIETY is blocked on
// the menu for the four countries of Great Britain and Northern Ireland.
const TopicStart kTopicStarts[] = {
    {"USA", "GEOGRAPHY", "GEOGRAPHY"},
    {"USA", "HISTORY", "TIMELINE OF US HISTORY"},
    {"USA", "GOVERNMENT AND POLITICS", "GOVERNMENT AND POLITICS IN THE US"},
    {"USA", "SOCIETY", "SOCIETY OF THE US"},
    {"USA", "CULTURE", "RELIGION IN THE US"},
    {"USA", "TESTS", ""},
    {"UK", "GEOGRAPHY", "PHYSICAL AND HUMAN GEOGRAPHY"},
    {"UK", "HISTORY", "TIMELINE"},
    {"UK", "GOVERNMENT AND POLITICS", "GOVERNMENT AND POLITICS"},
    {"UK", "SOCIETY", "SOCIAL TRENDS"},
    {"UK", "CULTURE", "CULTURAL Q&A"},
    {"UK", "TESTS", "TEST I"},
    {"REPUBLIC OF IRELAND", "GEOGRAPHY", "PHYSICAL AND HUMAN GEOGRAPHY"},
    {"REPUBLIC OF IRELAND", "HISTORY", "AN OUTLINE OF IRISH HISTORY"},
    {"REPUBLIC OF IRELAND", "GOVERNMENT AND POLITICS", "THE STATE"},
    {"REPUBLIC OF IRELAND", "SOCIETY", "OVERVIEW"},
    {"REPUBLIC OF IRELAND", "CULTURE", "NATIONAL SYMBOLS"},
    {"REPUBLIC OF IRELAND", "TESTS", "LANDMARKS I"},
    {"ENGLAND", "GEOGRAPHY", "GEOGRAPHY"},
    {"ENGLAND", "HISTORY", "AN OUTLINE OF ENGLISH HISTORY"},
    {"ENGLAND", "GOVERNMENT AND POLITICS", "GOVERNMENT"},
    {"ENGLAND", "CULTURE", "NATIONAL SYMBOLS"},
    {"ENGLAND", "TESTS", "LANDMARKS I"},
    {"NORTHERN IRELAND", "GEOGRAPHY", "GEOGRAPHY"},
    {"NORTHERN IRELAND", "HISTORY", "AN OUTLINE OF IRISH HISTORY"},
    {"NORTHERN IRELAND", "GOVERNMENT AND POLITICS", "THE NORTHERN IRELAND ASSEMBLY"},
    {"NORTHERN IRELAND", "CULTURE", "MURALS"},
    {"NORTHERN IRELAND", "TESTS", "LANDMARKS II"},
    {"SCOTLAND", "GEOGRAPHY", "GEOGRAPHY"},
    {"SCOTLAND", "HISTORY", "AN OUTLINE OF SCOTTISH HISTORY"},
    {"SCOTLAND", "GOVERNMENT AND POLITICS", "SCOTTISH PARLIAMENT"},
    {"SCOTLAND", "CULTURE", "NATIONAL SYMBOLS"},
    {"SCOTLAND", "TESTS", "LANDMARKS AND CULTURE"},
    {"WALES", "GEOGRAPHY", "GEOGRAPHY"},
    {"WALES", "HISTORY", "AN OUTLINE OF WELSH HISTORY"},
    {"WALES", "GOVERNMENT AND POLITICS", "THE NATIONAL ASSEMBLY FOR WALES"},
    {"WALES", "CULTURE", "NATIONAL SYMBOLS"},
    {"WALES", "TESTS", "LANDMARKS I"},
};

// The page viewer reads country and topic back from a page's location, and a
// location holding "BLANK" returns to the country menu.

std::string topicFolder(const TopicStart& start)
{
    return tv::ContentRoot + start.country + "\\" + start.topic;
}

class TopicStartPages : public ::testing::TestWithParam<TopicStart> {};

TEST_P(TopicStartPages, FolderListsItsPagesAndHoldsTheStartPage)
{
    ASSERT_LIBRARY_SET();
    const TopicStart start = GetParam();
    const tv::ContentLibrary library(libraryDirectory());
    const std::string folder = topicFolder(start);
    ASSERT_TRUE(library.folderExists(folder)) << folder;

    const std::vector<std::string> names = library.listFolder(folder, "htm");
    ASSERT_FALSE(names.empty()) << folder << " lists no page";

    std::string page = start.page;
    if (page.empty())
        page = names.front().substr(0, names.front().find('.'));
    EXPECT_TRUE(library.fileExists(folder + "\\" + page + ".htm"))
        << "start page " << page << " missing in " << folder;

    for (const std::string& name : names) {
        // The list shows the name up to its first dot and opens that + ".htm".
        const std::string stem = name.substr(0, name.find('.'));
        EXPECT_EQ(stem.size() + 4, name.size()) << name << " holds a second dot";
        EXPECT_TRUE(library.fileExists(folder + "\\" + stem + ".htm")) << name;

        const std::string location =
            "file:///C:/Tessavelle/" + std::string(start.country) + "/" + start.topic + "/" + stem + ".htm";
        const tv::LocationReading reading = tv::ReadLocation(location);
        EXPECT_EQ(reading.country.value_or(""), start.country) << location;
        EXPECT_EQ(reading.topic.value_or(""), start.topic) << location;
        EXPECT_EQ(location.find("BLANK"), std::string::npos) << location;
    }
}

std::string caseName(const ::testing::TestParamInfo<TopicStart>& info)
{
    std::string name = std::string(info.param.country) + "_" + info.param.topic;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Menu, TopicStartPages, ::testing::ValuesIn(kTopicStarts), caseName);

TEST(LibraryPages, RootPagesExist)
{
    ASSERT_LIBRARY_SET();
    const tv::ContentLibrary library(libraryDirectory());
    for (const char* path : {"c:\\Tessavelle\\BLANK.htm", "C:\\Tessavelle\\contents.htm",
                             "C:\\Tessavelle\\read me.htm", "C:\\Tessavelle\\HELP\\HELP.htm"})
        EXPECT_TRUE(library.fileExists(path)) << path;
}

// --- what the web engine finds ---------------------------------------------

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList allPages()
{
    QStringList pages;
    QDirIterator it(libraryDirectory(), {QStringLiteral("*.htm"), QStringLiteral("*.html")},
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        pages << it.next();
    pages.sort();
    return pages;
}

QStringList linksOf(const QByteArray& html)
{
    static const QRegularExpression link(
        QStringLiteral(R"re(\b(?:href|src)\s*=\s*(?:"([^"]*)"|'([^']*)'))re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList links;
    auto it = link.globalMatch(QString::fromLatin1(html));
    while (it.hasNext()) {
        const auto match = it.next();
        links << (match.hasCaptured(1) ? match.captured(1) : match.captured(2));
    }
    return links;
}

bool hasAnchor(const QByteArray& html, const QString& fragment)
{
    const QRegularExpression anchor(
        QStringLiteral(R"(\b(?:name|id)\s*=\s*["']?%1["'\s>])").arg(QRegularExpression::escape(fragment)),
        QRegularExpression::CaseInsensitiveOption);
    return anchor.match(QString::fromLatin1(html)).hasMatch();
}

// The file a relative link leads to, found component by component with exact
// case as a case-sensitive file system does; empty when any step is missing
// or the link climbs out of the library.
QString resolveExactly(const QString& fromFolder, const QString& relative)
{
    const QString root = QDir(libraryDirectory()).canonicalPath();
    QString current = QDir(fromFolder).canonicalPath();
    for (const QString& part : relative.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (current == root)
                return {};
            current = QFileInfo(current).path();
            continue;
        }
        const QStringList entries =
            QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (!entries.contains(part, Qt::CaseSensitive))
            return {};
        current += QLatin1Char('/') + part;
    }
    return QFileInfo(current).isFile() ? current : QString();
}

TEST(LibraryPages, EveryLinkLeadsToAnExistingFileWithExactCase)
{
    ASSERT_LIBRARY_SET();
    const QStringList pages = allPages();
    ASSERT_FALSE(pages.isEmpty()) << "no pages under " << libraryDirectory().toStdString();
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    for (const QString& page : pages) {
        const QByteArray html = readAll(page);
        for (const QString& link : linksOf(html)) {
            const std::string where = (page + QStringLiteral(": ") + link).toStdString();
            // The reader is used offline and hands no address to the outside.
            EXPECT_FALSE(scheme.match(link).hasMatch()) << where << " leaves the library";
            if (scheme.match(link).hasMatch())
                continue;
            const qsizetype hash = link.indexOf(QLatin1Char('#'));
            const QString path = QUrl::fromPercentEncoding(link.left(hash < 0 ? link.size() : hash).toUtf8());
            const QString fragment = hash < 0 ? QString() : link.mid(hash + 1);
            const QString target = path.isEmpty() ? page : resolveExactly(QFileInfo(page).path(), path);
            EXPECT_FALSE(target.isEmpty()) << where << " finds no file";
            if (!target.isEmpty() && !fragment.isEmpty()) {
                EXPECT_TRUE(hasAnchor(readAll(target), fragment)) << where << " finds no anchor";
            }
        }
    }
}

TEST(LibraryPages, EveryPageDeclaresWindows1250)
{
    ASSERT_LIBRARY_SET();
    // The reader holds page text as Windows-1250 bytes; the engine must read
    // the file the same way. It looks for the declaration in the first 1024
    // bytes only.
    static const QRegularExpression declaration(
        QStringLiteral(R"(<meta[^>]*charset\s*=\s*["']?windows-1250)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& page : allPages())
        EXPECT_TRUE(declaration.match(QString::fromLatin1(readAll(page).left(1024))).hasMatch())
            << page.toStdString();
}

TEST(LibraryPages, EveryTopicPageHasTheTopAnchorAndIsInTheContents)
{
    ASSERT_LIBRARY_SET();
    // TOP sends the view to the page's anchor "top"; the contents page is the
    // learner's map of the whole library.
    const QString root = QDir(libraryDirectory()).canonicalPath();
    const QString contents = root + QStringLiteral("/contents.htm");
    QSet<QString> listed;
    for (const QString& link : linksOf(readAll(contents))) {
        const QString path = QUrl::fromPercentEncoding(link.section(QLatin1Char('#'), 0, 0).toUtf8());
        if (!path.isEmpty())
            listed << resolveExactly(root, path);
    }
    for (const TopicStart& start : kTopicStarts) {
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(start.country) +
                               QLatin1Char('/') + QString::fromLatin1(start.topic);
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.htm")}, QDir::Files);
        for (const QString& name : names) {
            const QString page = folder + QLatin1Char('/') + name;
            EXPECT_TRUE(hasAnchor(readAll(page), QStringLiteral("top"))) << page.toStdString();
            EXPECT_TRUE(listed.contains(page)) << page.toStdString() << " is not in the contents";
        }
    }
}

} // namespace
