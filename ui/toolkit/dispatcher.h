#pragma once
// Every handler a control invokes runs through here, so that no exception ever
// crosses Qt's event loop: a failing handler ends at the failing step, what it
// set before stays, and the message goes to the default error report.
#include <QString>
#include <functional>

namespace tv::tk {

class Dispatcher {
  public:
    using Sink = std::function<void(const QString& message)>;

    void setSink(Sink sink) { sink_ = std::move(sink); }

    // Runs the handler; returns false when it failed (and was reported).
    bool run(const QString& handlerName, const std::function<void()>& handler) noexcept;

    // Hands a message to the default error report directly.
    void report(const QString& message) noexcept;

  private:
    Sink sink_;
};

} // namespace tv::tk
