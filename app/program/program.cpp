/*
 * Runs the reader: parses the command line, answers --help and --version, checks the library and
 * loads any script before a Qt application exists, then builds the form and runs the event loop.
 * With a script, a ScriptRunner drives the form and its status becomes the exit code. Status 2
 * means the command line, library or script could not be used.
 */
#include "app/program/program.h"

#include "app/library/content_library.h"
#include "app/program/command_line.h"
#include "app/script/script_runner.h"
#include "ui/error_report.h"
#include "ui/form1.h"
#include "ui/toolkit/library_scheme.h"

#include <QApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace tv {

namespace {

// Converts with the local 8-bit encoding because no QApplication exists yet to give arguments().
QStringList rawArguments(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

// Must run before QApplication is constructed, since Qt takes AA_ShareOpenGLContexts only when set
// before the application object exists.
void prepareEngineEnvironment()
{
    // The engine's sandbox refuses to run as root; CI and kiosk images often do.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fprintf(stderr, "tessavelle: running as root, so the web engine's sandbox is off\n");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    tk::registerLibraryScheme();
}

} // namespace

int runProgram(int argc, char** argv)
{
    const CommandLine cl = parseCommandLine(rawArguments(argc, argv));
    if (!cl.error.isEmpty()) {
        std::fprintf(stderr, "tessavelle: %s\n", cl.error.toLocal8Bit().constData());
        return 2;
    }
    if (cl.help) {
        std::fputs(usageText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("tessavelle %s\n", TESSAVELLE_VERSION);
        return 0;
    }
    const QString libraryDir = chooseLibrary(cl);
    if (!QFileInfo(libraryDir).isDir()) {
        std::fprintf(stderr, "tessavelle: library directory %s does not exist\n",
                     libraryDir.toLocal8Bit().constData());
        return 2;
    }
    // Loaded before any window exists, so an unreadable script ends the run with status 2 and
    // nothing shown.
    std::unique_ptr<Script> script;
    if (!cl.script.isEmpty()) {
        QString error;
        script = Script::load(cl.script, &error);
        if (!script) {
            std::fprintf(stderr, "tessavelle: %s\n", error.toLocal8Bit().constData());
            return 2;
        }
    }

    prepareEngineEnvironment();
    QApplication app(argc, argv);
    // Our own debug chatter only when asked for with QT_LOGGING_RULES.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("tv.*.debug=false"));
    QApplication::setApplicationName(QStringLiteral("tessavelle"));
    QApplication::setQuitOnLastWindowClosed(true);

    ContentLibrary library(QFileInfo(libraryDir).absoluteFilePath());
    // With a script, both the error report and the form's clock take their scripted modes.
    ErrorReport errors(script ? ErrorReport::Mode::Recorded : ErrorReport::Mode::Interactive);
    TForm1 Form1(library, errors, script ? TForm1::Clock::Scripted : TForm1::Clock::Real);
    Form1.show();

    if (!script)
        return app.exec();

    ScriptRunner runner(Form1, *script);
    // Deferred to the first pass of the event loop, so start runs while the loop is active and its
    // QCoreApplication::exit call makes exec below return.
    QTimer::singleShot(0, &runner, &ScriptRunner::start);
    const int code = app.exec();
    // A runner that never finished leaves exec's own code as the status.
    return runner.finished() ? runner.exitCode() : code;
}

} // namespace tv
