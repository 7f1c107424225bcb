#pragma once
// The application's default error report: a failing step's message is shown
// in a message box and written to standard error, and the program goes on.
// A scripted session records the messages (and prints them) instead of
// opening a box, so that a script never waits for a click.
#include <QString>
#include <QStringList>

class QWidget;

namespace tv {

class ErrorReport {
  public:
    enum class Mode { Interactive, Recorded };

    explicit ErrorReport(Mode mode) : mode_(mode) {}

    void setWindow(QWidget* window) { window_ = window; }
    void report(const QString& message);
    const QStringList& messages() const { return messages_; }

  private:
    Mode mode_;
    QWidget* window_ = nullptr;
    QStringList messages_;
};

} // namespace tv
