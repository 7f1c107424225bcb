#pragma once
// A progress gauge, as a horizontal bar or a pie; the position is kept within
// the gauge's range.
#include "ui/toolkit/control.h"

#include <QColor>

namespace tv::tk {

class Gauge : public ControlBase<QWidget> {
  public:
    enum class Form { HorizontalBar, Pie };

    Gauge(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry, Form form, int maximum,
          QColor fore, QColor back);

    QString kind() const override { return QStringLiteral("gauge"); }
    void describe(QJsonObject& o) const override;

    int position() const { return position_; }
    void setPosition(int position);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Form form_;
    int maximum_;
    int position_ = 0;
    QColor fore_;
    QColor back_;
};

} // namespace tv::tk
