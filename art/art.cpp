#include "art/art.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>

// Resources in a static library must be registered by hand, outside any namespace.
static void initArtResources()
{
    Q_INIT_RESOURCE(art);
}

namespace tv::art {

ArtPicture picture(const QString& name, QSize size, const QString& caption, bool highlighted)
{
    static const bool registered = (initArtResources(), true);
    Q_UNUSED(registered);
    const QString resource = QStringLiteral(":/art/") + name + QStringLiteral(".png");
    if (QFile::exists(resource)) {
        QImage image(resource);
        if (!image.isNull())
            return {image, resource};
    }
    QImage image(size, QImage::Format_ARGB32);
    image.fill(highlighted ? QColor(255, 236, 150) : QColor(214, 224, 255));
    QPainter p(&image);
    p.setPen(QPen(QColor(48, 82, 215), 2));
    p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    // A tall, narrow picture (the side band) reads better turned on its side.
    const bool turned = size.height() > 3 * size.width();
    QRect box = QRect(QPoint(0, 0), turned ? size.transposed() : size).adjusted(3, 3, -3, -3);
    if (turned) {
        p.translate(0, size.height());
        p.rotate(-90);
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Shrink the caption until it fits, so that no placeholder shows a cut word.
    for (int px = std::clamp(box.height() / 5, 8, 16); px >= 6; --px) {
        f.setPixelSize(px);
        const QRect needed =
            QFontMetrics(f).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, caption);
        if (box.contains(needed))
            break;
    }
    p.setFont(f);
    p.setPen(QColor(20, 30, 90));
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, caption);
    return {image, QStringLiteral("placeholder:") + name};
}

} // namespace tv::art
