#pragma once
// Runs the real program with a script over a library and reads back what it
// dumped: the end-to-end view of the reader.
#include <QJsonArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <vector>

namespace tv::testing {

struct SessionResult {
    int exitCode = -1;
    QString standardError;
    std::vector<QJsonObject> dumps; // one per "dump FILE" line, in order

    const QJsonObject& last() const { return dumps.back(); }
};

// Each "dump" line of the script without a file name is given one, so that
// every dump can be read back. env adds to the test's environment.
SessionResult runSession(const QString& libraryDir, const QString& script,
                         const QProcessEnvironment& env = QProcessEnvironment());

// Finds a control of a dump by name (an empty object when there is none).
QJsonObject control(const QJsonObject& dump, const QString& name);
QJsonValue state(const QJsonObject& dump, const QString& field);

} // namespace tv::testing
