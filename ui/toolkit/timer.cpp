/*
 * Wraps a QTimer whose timeouts run the handler through the context's dispatcher under the timer's
 * name plus "Timer". sync keeps the clock running only while the timer is enabled and the manual
 * clock is off.
 */
#include "ui/toolkit/timer.h"

#include "ui/toolkit/control_registry.h"

namespace tv::tk {

Timer::Timer(ControlContext& ctx, QObject* parent, const QString& name, int intervalMs, bool enabled)
    : QObject(parent), ctx_(ctx), interval_(intervalMs), enabled_(enabled)
{
    setObjectName(name);
    clock_.setInterval(intervalMs);
    QObject::connect(&clock_, &QTimer::timeout, this, [this] { tick(); });
    ctx.registry.add(this);
    // A timer constructed enabled starts its clock here.
    sync();
}

void Timer::describe(QJsonObject& o) const
{
    o.insert(QStringLiteral("interval"), interval_);
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    sync();
}

void Timer::tick()
{
    if (enabled_ && onTimer_)
        ctx_.dispatcher.run(objectName() + QStringLiteral("Timer"), onTimer_);
}

void Timer::sync()
{
    // Enabling a running timer keeps its rhythm: QTimer::start would begin
    // the interval again.
    if (enabled_ && !ctx_.manualClock) {
        if (!clock_.isActive())
            clock_.start();
    } else
        clock_.stop();
}

} // namespace tv::tk
