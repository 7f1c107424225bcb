#pragma once
// Plain panels, titled panels (the screens and small boxes) and tool bars.
// Children are placed by pixel, relative to the panel.
#include "ui/toolkit/control.h"

#include <QColor>

namespace tv::tk {

class Panel : public ControlBase<QWidget> {
  public:
    Panel(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry, QColor color);

    QString kind() const override { return QStringLiteral("panel"); }
    void describe(QJsonObject& o) const override;
    bool isEnabledFlag() const override { return enabled_; }
    // A disabled panel takes no input and passes none to its children.
    void setEnabledFlag(bool enabled);
    void setBorder(QColor color, int width);

  protected:
    void paintEvent(QPaintEvent*) override;
    QColor color_;
    QColor borderColor_;
    int borderWidth_ = 0;
    bool enabled_ = true;
};

class TitledPanel : public Panel {
  public:
    static constexpr int kTitleBarHeight = 22;

    TitledPanel(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry,
                const std::string& title, int frameWidth = 1);

    QString kind() const override { return QStringLiteral("titledPanel"); }
    void describe(QJsonObject& o) const override;

    // Title: Windows-1250 bytes, as the system holds its texts.
    void setTitle(const std::string& title);
    const std::string& title() const { return title_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    std::string title_;
};

class ToolBar : public Panel {
  public:
    ToolBar(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry);
    QString kind() const override { return QStringLiteral("toolBar"); }
};

} // namespace tv::tk
