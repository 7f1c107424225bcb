/*
 * Panels paint themselves: a solid fill in their colour, then an optional border kept inside the
 * rectangle. TitledPanel paints a dark title bar over that, and ToolBar is a window-blue panel
 * with a one-pixel dark border. The enabled flag is kept beside the widget's own state, so
 * isEnabledFlag returns what was set, not what the widget inherits from its parents.
 */
#include "ui/toolkit/panel.h"

#include "app/text/cp1250.h"
#include "ui/toolkit/colors.h"

#include <QPainter>

namespace tv::tk {

Panel::Panel(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry, QColor color)
    : ControlBase(ctx, parent, name, Layer::Windowed), color_(color)
{
    setGeometry(geometry);
}

void Panel::describe(QJsonObject& o) const
{
    describeHint(o);
}

void Panel::setEnabledFlag(bool enabled)
{
    enabled_ = enabled;
    setEnabled(enabled);
}

void Panel::setBorder(QColor color, int width)
{
    borderColor_ = color;
    borderWidth_ = width;
    // A width of 0 or less leaves the border out when painting.
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), color_);
    if (borderWidth_ > 0) {
        QPen pen(borderColor_, borderWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A pen is centred on the line it draws, so the rectangle is moved in by half the width: a
        // 3-pixel border is drawn on a rectangle inset by 1.5 pixels and covers exactly the outer
        // 3 pixels.
        const qreal inset = borderWidth_ / 2.0;
        p.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
}

TitledPanel::TitledPanel(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry,
                         const std::string& title, int frameWidth)
    : Panel(ctx, parent, name, geometry, kWindowBlue), title_(title)
{
    setBorder(kDarkBlue, frameWidth);
}

void TitledPanel::describe(QJsonObject& o) const
{
    Panel::describe(o);
    o.insert(QStringLiteral("title"), fromCp1250(title_));
}

void TitledPanel::setTitle(const std::string& title)
{
    title_ = title;
    update();
}

void TitledPanel::paintEvent(QPaintEvent* e)
{
    // The base paint runs first, so the bar covers the top edge of the border; the bar spans the
    // full width and 22 pixels.
    Panel::paintEvent(e);
    QPainter p(this);
    const QRect bar(0, 0, width(), kTitleBarHeight);
    p.fillRect(bar, kDarkBlue);
    QFont f = font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The title keeps 6 pixels clear of each end and is centred on the bar's height; the stored
    // bytes are converted only here.
    p.drawText(bar.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, fromCp1250(title_));
}

ToolBar::ToolBar(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry)
    : Panel(ctx, parent, name, geometry, kWindowBlue)
{
    setBorder(kDarkBlue, 1);
}

} // namespace tv::tk
