/*
 * Paints a rectangle, square or circle within the control, with the outline kept inside its
 * bounds.
 */
#include "ui/toolkit/shape.h"

#include <QPainter>

namespace tv::tk {

Shape::Shape(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry, Form form,
             QColor brush, QColor pen, int penWidth)
    : ControlBase(ctx, parent, name, Layer::Graphic), form_(form), brush_(brush), pen_(pen),
      penWidth_(penWidth)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Only circles are antialiased, so straight edges stay sharp.
    p.setRenderHint(QPainter::Antialiasing, form_ == Form::Circle);
    QPen pen(pen_, penWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    // A width of 0 draws no outline, where QPen would give a one-pixel cosmetic line.
    p.setPen(penWidth_ > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(brush_);
    // The outline lies inside the control, as the toolkit the design names draws it.
    const qreal inset = penWidth_ / 2.0;
    QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (form_ != Form::Rectangle) {
        // Square and circle take the shorter side and are centred: a 100×60 control with a 2-pixel
        // pen has the inner rectangle 98×58 and gets a 58×58 figure at (21,1).
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    if (form_ == Form::Circle)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

} // namespace tv::tk
