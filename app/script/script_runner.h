#pragma once
// Scripted sessions: commands one a line, run against the real window through
// real mouse events and Qt's own hit-testing. Timers tick only when the script
// says so, so a session gives the same result every time.
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

namespace tv {

class TForm1;

struct ScriptLine {
    int number;
    QStringList words; // command and arguments
    QString rest;      // everything after the command and its first argument (for type)
};

class Script {
  public:
    static std::unique_ptr<Script> load(const QString& path, QString* error);
    static std::unique_ptr<Script> fromText(const QString& text);
    const std::vector<ScriptLine>& lines() const { return lines_; }

  private:
    std::vector<ScriptLine> lines_;
};

class ScriptRunner : public QObject {
  public:
    ScriptRunner(TForm1& form, const Script& script);

    // Runs the whole script, then ends the event loop with the session's status.
    void start();
    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }

  private:
    // Returns false when the session ends here.
    bool execute(const ScriptLine& line);
    void finish(int code);

    TForm1& form_;
    const Script& script_;
    bool finished_ = false;
    int exitCode_ = 0;
};

} // namespace tv
