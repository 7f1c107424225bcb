/*
 * Keeps the image as given in image_ and paints a prepared copy in shown_. Setting the image,
 * auto-size or transparency calls prepare to rebuild that copy. Stretch changes only how the copy
 * is drawn, so it just repaints.
 */
#include "ui/toolkit/picture.h"

#include <QPainter>

namespace tv::tk {

Picture::Picture(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry)
    : ControlBase(ctx, parent, name, Layer::Graphic)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Picture::describe(QJsonObject& o) const
{
    describeHint(o);
    o.insert(QStringLiteral("picture"), source_);
    o.insert(QStringLiteral("pictureWidth"), image_.width());
    o.insert(QStringLiteral("pictureHeight"), image_.height());
}

void Picture::setPicture(const QImage& image, const QString& source)
{
    image_ = image;
    source_ = source;
    prepare();
}

void Picture::setAutoSize(bool on)
{
    autoSize_ = on;
    prepare();
}

void Picture::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void Picture::setTransparent(bool on)
{
    transparent_ = on;
    prepare();
}

void Picture::setEnabledFlag(bool enabled)
{
    enabled_ = enabled;
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void Picture::prepare()
{
    // Auto-size resizes only when an image is set; an empty image leaves the size as it was.
    if (autoSize_ && !image_.isNull())
        resize(image_.size());
    shown_ = image_;
    if (transparent_ && !image_.isNull()) {
        // The bottom-left pixel names the colour that is not drawn.
        shown_ = image_.convertToFormat(QImage::Format_ARGB32);
        // Alpha is forced to full on the key and on each pixel compared, so only the colour
        // channels decide a match.
        const QRgb key = shown_.pixel(0, shown_.height() - 1) | 0xFF000000u;
        for (int y = 0; y < shown_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            for (int x = 0; x < shown_.width(); ++x)
                if ((line[x] | 0xFF000000u) == key)
                    line[x] = 0;
        }
    }
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter p(this);
    // Stretched, the copy is scaled to the whole control; otherwise it is drawn at its own size
    // and cut at the edges.
    if (stretch_)
        p.drawImage(rect(), shown_);
    else
        p.drawImage(QPoint(0, 0), shown_);
}

} // namespace tv::tk
