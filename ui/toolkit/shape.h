#pragma once
// A shape control: rectangle, square or circle with a fill and an outline.
#include "ui/toolkit/control.h"

#include <QColor>

namespace tv::tk {

class Shape : public ControlBase<QWidget> {
  public:
    enum class Form { Rectangle, Square, Circle };

    Shape(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry, Form form, QColor brush,
          QColor pen, int penWidth);

    QString kind() const override { return QStringLiteral("shape"); }
    void describe(QJsonObject& o) const override { describeHint(o); }
    Layer layer() const override { return Layer::Graphic; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Form form_;
    QColor brush_;
    QColor pen_;
    int penWidth_;
};

} // namespace tv::tk
