#pragma once
// A picture control: shows an image drawn from its top-left corner and cut at
// its edges, or stretched to its size; with auto-size it takes the image's
// size. A transparent picture leaves out the colour of the image's bottom-left
// pixel but still takes the pointer over its whole rectangle. A disabled
// picture is drawn yet lets the mouse through to whatever lies beneath.
#include "ui/toolkit/control.h"

#include <QImage>

namespace tv::tk {

class Picture : public ControlBase<QWidget> {
  public:
    Picture(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry);

    QString kind() const override { return QStringLiteral("picture"); }
    void describe(QJsonObject& o) const override;
    Layer layer() const override { return Layer::Graphic; }
    bool isEnabledFlag() const override { return enabled_; }

    // source names the picture in dumps: a library path or a resource name.
    void setPicture(const QImage& image, const QString& source);
    const QImage& picture() const { return image_; }
    const QString& pictureSource() const { return source_; }

    void setAutoSize(bool on);
    void setStretch(bool on);
    void setTransparent(bool on);
    void setEnabledFlag(bool enabled);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void prepare();

    QImage image_;
    QImage shown_;
    QString source_;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool transparent_ = false;
    bool enabled_ = true;
};

} // namespace tv::tk
