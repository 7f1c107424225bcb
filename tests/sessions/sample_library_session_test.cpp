// The sample library a newcomer first sees: every topic the menus can open,
// for every country, opens its start page without a single error.
#include "reading/topic_start_pages.h"
#include "support/session.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace tv::testing;

// Builds one script that visits every country column and every topic row of the start-page table.
// For each pair it hovers and clicks the flag, then the topic menu, settles, ticks T1 eleven times
// and dumps. Each dump is then checked against the row that produced it.
TEST(SampleLibrarySession, EveryTopicOfEveryCountryOpensItsStartPage)
{
    const QString library = qEnvironmentVariable("TESSAVELLE_SOURCE_LIBRARY");
    // test_main fills this variable with a default when it is unset, so an empty value means the
    // build gave no library.
    ASSERT_FALSE(library.isEmpty());
    // flag handlers by country column of the start-page table
    const char* flags[] = {"flag21", "flag22", "flag23", "flag24", "flag27", "flag25", "flag26"};
    struct Opened {
        QString country;
        QString topic;
        QString page; // empty: the first page listed
    };
    // One entry is pushed per dump, in script order, so entry i describes dump i.
    std::vector<Opened> expected;
    // The same move and click open the script and follow every dump, so each topic is opened from
    // the same starting screen.
    QString script = QStringLiteral("move Image2\nclick Image102\n");
    for (std::size_t col = 0; col < tv::kTopicMenuCountries.size(); ++col) {
        const QString country = QString::fromLatin1(tv::kTopicMenuCountries[col]);
        for (const auto& row : tv::TopicStartPages) {
            const QLatin1String click(row.click);
            if (row.bringsSlideshowScreen && click != QLatin1String("menu27Click"))
                continue; // slideshow, contents and read me are not topic pages
            if (!row.page[col])
                continue; // SOCIETY is blocked for this country
            const QString flag = QString::fromLatin1(flags[col]);
            // The hover picture is "flag1" plus the handler's last digit, so flag27 is hovered as
            // flag17 before it is clicked.
            const QString normalFlag = QStringLiteral("flag1") + flag.right(1);
            // The first six characters of the click name the menu, so "menu27Click" gives menu27,
            // hovered first as menu17.
            const QString menu = QString(click).left(6);
            const QString normalMenu = QStringLiteral("menu1") + menu.right(1);
            script += QStringLiteral("move %1\nclick %2\nmove %3\nclick %4\nsettle\ntick T1 11\ndump\n"
                                     "move Image2\nclick Image102\n")
                          .arg(normalFlag, flag, normalMenu, menu);
            expected.push_back({country, QString::fromLatin1(row.topic), QString::fromLatin1(row.page[col])});
        }
    }
    const auto r = runSession(library, script);
    ASSERT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    // Asserted rather than expected, because the loop below indexes both vectors with the same i.
    ASSERT_EQ(r.dumps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& d = r.dumps[i];
        const auto& e = expected[i];
        const QString where = e.country + QStringLiteral(" / ") + e.topic;
        EXPECT_TRUE(d.value(QStringLiteral("errors")).toArray().isEmpty()) << where.toStdString();
        EXPECT_EQ(state(d, QStringLiteral("CurrentCountry")).toString(), e.country) << where.toStdString();
        EXPECT_EQ(state(d, QStringLiteral("CurrentTopic")).toString(), e.topic) << where.toStdString();
        const QString page = state(d, QStringLiteral("CurrentPage")).toString();
        // An empty table entry means the first page listed, which the table does not name, so only
        // the title below checks it.
        if (!e.page.isEmpty()) {
            EXPECT_EQ(page, e.page) << where.toStdString();
        }
        const QString title =
            control(d, QStringLiteral("FashionPanel6")).value(QStringLiteral("title")).toString();
        // The page read back from state goes into the expected title, so the empty-page rows are
        // checked here too.
        EXPECT_EQ(title, e.country + QStringLiteral(" > ") + e.topic + QStringLiteral(" > ") + page)
            << where.toStdString();
        EXPECT_TRUE(control(d, QStringLiteral("PHTML1")).value(QStringLiteral("showing")).toBool());
    }
}
