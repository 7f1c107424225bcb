/*
 * runSession gives each bare "dump" line its own numbered file in a scratch directory and writes
 * the rewritten script there. It then runs the program offscreen over the library with that script
 * and reads the dump files back in order. control and state pick pieces out of one parsed dump,
 * and both return empty values when nothing matches.
 */
#include "support/session.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <stdexcept>

namespace tv::testing {

SessionResult runSession(const QString& libraryDir, const QString& script, const QProcessEnvironment& env)
{
    QTemporaryDir work;
    QString rewritten;
    int dumps = 0;
    for (const QString& line : script.split(QLatin1Char('\n'))) {
        // Only a line that is exactly "dump" after trimming is rewritten, so the third bare dump
        // becomes "dump WORK/dump2.json" while "dump FILE" lines pass unchanged.
        if (line.trimmed() == QLatin1String("dump"))
            rewritten += QStringLiteral("dump %1/dump%2.json\n").arg(work.path()).arg(dumps++);
        else
            rewritten += line + QLatin1Char('\n');
    }
    const QString scriptPath = work.path() + QStringLiteral("/session.txt");
    {
        QFile f(scriptPath);
        if (!f.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the script");
        f.write(rewritten.toUtf8());
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    // Keys from env are inserted last, so a caller's value replaces the offscreen and sandbox
    // defaults set above.
    for (const QString& key : env.keys())
        environment.insert(key, env.value(key));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSAVELLE_BINARY),
                  {QStringLiteral("--library"), libraryDir, QStringLiteral("--script"), scriptPath});
    SessionResult result;
    // After two minutes the process is killed. The note is placed first in standardError, and
    // whatever the program wrote to standard error follows it.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        result.standardError = QStringLiteral("session timed out\n");
    }
    // A crash or kill has no meaningful exit code, so it is reported as -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.standardError += QString::fromLocal8Bit(process.readAllStandardError());
    for (int i = 0; i < dumps; ++i) {
        QFile f(QStringLiteral("%1/dump%2.json").arg(work.path()).arg(i));
        // Reading stops at the first missing file, so a program that ends early yields fewer
        // dumps. The tests check this with size or empty.
        if (!f.open(QIODevice::ReadOnly))
            break;
        result.dumps.push_back(QJsonDocument::fromJson(f.readAll()).object());
    }
    return result;
}

QJsonObject control(const QJsonObject& dump, const QString& name)
{
    // Returns the first control whose name matches exactly.
    for (const QJsonValue& v : dump.value(QStringLiteral("controls")).toArray())
        if (v.toObject().value(QStringLiteral("name")).toString() == name)
            return v.toObject();
    return {};
}

QJsonValue state(const QJsonObject& dump, const QString& field)
{
    // A missing field gives an undefined value, which reads as an empty string, 0 or false.
    return dump.value(QStringLiteral("state")).toObject().value(field);
}

} // namespace tv::testing
