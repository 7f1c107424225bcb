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
    if (enabled_ && !ctx_.manualClock)
        clock_.start();
    else
        clock_.stop();
}

} // namespace tv::tk
