#include "ui/toolkit/dispatcher.h"

#include <QLoggingCategory>
#include <exception>

Q_LOGGING_CATEGORY(lcDispatch, "tv.dispatch")

namespace tv::tk {

// Catches everything the handler throws. A std::exception's message is reported as it is, without
// the handler's name, which goes only to the debug log. Either way the result is false.
bool Dispatcher::run(const QString& handlerName, const std::function<void()>& handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        qCDebug(lcDispatch) << handlerName << "failed";
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        // Not one of ours: still a failure of this handler, and still reported.
        report(handlerName + QStringLiteral(": failed with an unknown error"));
    }
    return false;
}

void Dispatcher::report(const QString& message) noexcept
{
    // A std::exception thrown by the sink is logged at critical level instead of leaving report.
    try {
        if (sink_)
            sink_(message);
    } catch (const std::exception& e) {
        qCCritical(lcDispatch) << "error report failed:" << e.what() << "while reporting" << message;
    }
}

} // namespace tv::tk
