#pragma once
// The window's own pictures (side bar, menu headers, tool-bar buttons), compiled
// in as resources. A picture not yet drawn comes back as a plain placeholder of
// the right size that names what it stands for.
#include <QImage>
#include <QString>

namespace tv::art {

struct ArtPicture {
    QImage image;
    QString source; // resource name, for dumps
};

// name: the resource's base name (e.g. "side/exit"); caption: what a
// placeholder shows; highlighted: drawn brighter, as a hover twin.
ArtPicture picture(const QString& name, QSize size, const QString& caption, bool highlighted = false);

} // namespace tv::art
