/*
 * Paints a progress value as a filled bar or a pie. setPosition clamps the value into 0..maximum
 * and repaints, and describe dumps only the position.
 */
#include "ui/toolkit/gauge.h"

#include <QPainter>
#include <algorithm>

namespace tv::tk {

// maximum is raised to at least 1, so the divisions in paintEvent never divide by zero.
Gauge::Gauge(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry, Form form,
             int maximum, QColor fore, QColor back)
    : ControlBase(ctx, parent, name, Layer::Windowed), form_(form), maximum_(std::max(1, maximum)),
      fore_(fore), back_(back)
{
    setGeometry(geometry);
}

void Gauge::describe(QJsonObject& o) const
{
    o.insert(QStringLiteral("position"), position_);
}

void Gauge::setPosition(int position)
{
    position_ = std::clamp(position, 0, maximum_);
    update();
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), back_);
    if (form_ == Form::HorizontalBar) {
        p.fillRect(QRect(0, 0, width() * position_ / maximum_, height()), fore_);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fore_);
    // Angles are in sixteenths of a degree, starting at twelve o'clock; the negative span runs
    // clockwise. For example, position 25 of 100 gives -1440, a quarter turn.
    p.drawPie(rect(), 90 * 16, -360 * 16 * position_ / maximum_);
}

} // namespace tv::tk
