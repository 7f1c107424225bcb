/*
 * Turns the raw argument list into a CommandLine, picks the library directory and gives the usage
 * text. Parsing stops at the first error, and a later option of the same kind overrides an earlier
 * one, so "--library a --library b" reads b.
 */
#include "app/program/command_line.h"

#include <QDir>
#include <QFileInfo>

namespace tv {

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine cl;
    // Index 0 is the program name and is skipped.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Takes the next argument as the value and moves i past it; with none left it only sets
        // error, which ends the loop below.
        auto value = [&](QString& into) {
            if (i + 1 >= arguments.size()) {
                cl.error = QStringLiteral("option %1 needs a value").arg(a);
                return;
            }
            into = arguments[++i];
        };
        if (a == QLatin1String("--library"))
            value(cl.library);
        else if (a.startsWith(QLatin1String("--library=")))
            cl.library = a.mid(10);
        else if (a == QLatin1String("--script"))
            value(cl.script);
        else if (a.startsWith(QLatin1String("--script=")))
            cl.script = a.mid(9);
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            cl.help = true;
        else if (a == QLatin1String("--version"))
            cl.version = true;
        else
            cl.error = QStringLiteral("unknown option %1 (try --help)").arg(a);
        if (!cl.error.isEmpty())
            break;
    }
    return cl;
}

QString chooseLibrary(const CommandLine& cl)
{
    if (!cl.library.isEmpty())
        return cl.library;
    const QString fromEnv = qEnvironmentVariable("TESSAVELLE_LIBRARY");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // The installed library is taken only when it exists as a directory; the source-tree path is
    // returned unchecked and runProgram tests it.
    const QString installed = QStringLiteral(TESSAVELLE_INSTALLED_LIBRARY);
    if (QFileInfo(installed).isDir())
        return installed;
    return QStringLiteral(TESSAVELLE_SOURCE_LIBRARY);
}

QString usageText()
{
    return QStringLiteral(
        "Usage: tessavelle [--library DIR] [--script FILE]\n"
        "A reader about the USA, the UK, the Republic of Ireland, England,\n"
        "Northern Ireland, Scotland and Wales.\n\n"
        "  --library DIR   the content library to read (default: $TESSAVELLE_LIBRARY,\n"
        "                  else the installed sample library, else the repository's library/)\n"
        "  --script FILE   run a scripted session (see README.md) and exit when it ends\n"
        "  --help          show this text\n"
        "  --version       show the version\n");
}

} // namespace tv
