#pragma once
// A timer control. In a scripted session timers never tick on their own: the
// script drives them, so that a session gives the same result every time.
#include "ui/toolkit/control.h"

#include <QTimer>

namespace tv::tk {

class Timer : public QObject, public Control {
public:
    Timer(ControlContext& ctx, QObject* parent, const QString& name, int intervalMs, bool enabled);

    QString kind() const override { return QStringLiteral("timer"); }
    QWidget* widget() override { return nullptr; }
    QObject* object() override { return this; }
    void describe(QJsonObject& o) const override;
    bool isEnabledFlag() const override { return enabled_; }

    void setOnTimer(Handler h) { onTimer_ = std::move(h); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }

    // One tick, as the clock would give it; nothing when the timer is disabled.
    void tick();

    // Scripted sessions switch the clock off for every timer.
    static void setManualClock(bool manual);

private:
    void sync();

    ControlContext& ctx_;
    QTimer clock_;
    Handler onTimer_;
    int interval_;
    bool enabled_;
};

} // namespace tv::tk
