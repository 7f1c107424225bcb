#pragma once
// A timer control. With the context's manual clock it never ticks on its own:
// a scripted session drives it, so that a session gives the same result every time.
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

  private:
    void sync();

    ControlContext& ctx_;
    QTimer clock_;
    Handler onTimer_;
    int interval_;
    bool enabled_;
};

} // namespace tv::tk
