#pragma once
// The reader's command line: --library DIR, --script FILE, --help, --version.
#include <QString>
#include <QStringList>
#include <optional>

namespace tv {

struct CommandLine {
    QString library; // empty: chosen by the rules of chooseLibrary
    QString script;  // empty: an ordinary interactive run
    bool help = false;
    bool version = false;
    QString error; // one line, when the command line is not understood
};

CommandLine parseCommandLine(const QStringList& arguments);

// --library, else $TESSAVELLE_LIBRARY, else the installed sample library, else
// the repository's library/ (for a run from the build tree).
QString chooseLibrary(const CommandLine& cl);

QString usageText();

} // namespace tv
