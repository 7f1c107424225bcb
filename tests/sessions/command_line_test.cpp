// The program's command line, as a teacher or a kiosk script calls it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

// Each case starts the program with only its arguments and no library. A zero status must put the
// expected text on standard output. Any other status must put it on standard error, as a single
// line.
TEST(CommandLine, AnswersAndRefusesWithTheRightStatus)
{
    struct Case {
        QStringList args;
        int status;
        const char* says; // on standard output (status 0) or standard error
    };
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, "--library DIR"},
        {{QStringLiteral("--version")}, 0, "tessavelle "},
        {{QStringLiteral("--colour")}, 2, "unknown option --colour"},
        {{QStringLiteral("--library")}, 2, "needs a value"},
        {{QStringLiteral("--library"), QStringLiteral("/no/such/library")},
         2,
         "/no/such/library does not exist"},
        {{QStringLiteral("--script"), QStringLiteral("/no/such/script.txt")}, 2, "cannot read script"},
    };
    for (const Case& c : cases) {
        QProcess p;
        p.start(QStringLiteral(TESSAVELLE_BINARY), c.args);
        // A run that hangs fails the whole test after 30 seconds, and the joined arguments name
        // the case that hung.
        ASSERT_TRUE(p.waitForFinished(30000)) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(p.exitCode(), c.status) << c.args.join(QLatin1Char(' ')).toStdString();
        // Only the stream that matches the expected status is read, so a message printed to the
        // wrong stream fails the contains check below.
        const QString out =
            QString::fromLocal8Bit(c.status == 0 ? p.readAllStandardOutput() : p.readAllStandardError());
        EXPECT_TRUE(out.contains(QString::fromLatin1(c.says))) << out.toStdString();
        if (c.status != 0) {
            // Exactly one newline is allowed, so "unknown option --colour\n" passes but a usage
            // text printed after it would fail.
            EXPECT_EQ(out.count(QLatin1Char('\n')), 1) << "one line: " << out.toStdString();
        }
    }
}

TEST(CommandLine, AScriptErrorNamesTheLineAndEndsWithStatusTwo)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Unlike the cases above, this run opens a real library and its window, so it needs the
    // offscreen platform.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    const QString script = QDir::tempPath() + QStringLiteral("/tessavelle-bad-script.txt");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# a comment\nmove Image2\nclick NoSuchControl\n");
    }
    p.start(QStringLiteral(TESSAVELLE_BINARY),
            {QStringLiteral("--library"), QString::fromLocal8Bit(qgetenv("TESSAVELLE_SOURCE_LIBRARY")),
             QStringLiteral("--script"), script});
    ASSERT_TRUE(p.waitForFinished(60000));
    // The script file is removed straight after the run, before the expectations are checked.
    QFile::remove(script);
    EXPECT_EQ(p.exitCode(), 2);
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("line 3"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("NoSuchControl"))) << err.toStdString();
}
