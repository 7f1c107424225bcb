/*
 * Declares four controls built on Qt widgets through ControlBase, each giving a kind name for
 * dumps and filling describe. Edit and the two buttons are windowed controls, while Label reports
 * the graphic layer.
 */
#pragma once
// Edit boxes, labels, radio buttons and check boxes. Their texts are
// Windows-1250 bytes, converted only where a widget shows them.
#include "ui/toolkit/control.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>

namespace tv::tk {

class Edit : public ControlBase<QLineEdit> {
  public:
    Edit(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry);
    QString kind() const override { return QStringLiteral("edit"); }
    void describe(QJsonObject& o) const override;

    // The widget's current text converted to Windows-1250 bytes.
    std::string textBytes() const;
    // Replaces the text and scrolls the box back to its start.
    void setTextBytes(const std::string& text);
};

class Label : public ControlBase<QLabel> {
  public:
    Label(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry);
    QString kind() const override { return QStringLiteral("label"); }
    Layer layer() const override { return Layer::Graphic; }
    void describe(QJsonObject& o) const override;

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);

  private:
    // The bytes last given to setCaption, so that caption returns them as they were and does not
    // convert the shown text back.
    std::string caption_;
};

class RadioButton : public ControlBase<QRadioButton> {
  public:
    // The caption is set only here; the widget keeps only its converted form.
    RadioButton(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry,
                const std::string& caption);
    QString kind() const override { return QStringLiteral("radioButton"); }
    void describe(QJsonObject& o) const override;
};

class CheckBox : public ControlBase<QCheckBox> {
  public:
    CheckBox(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry,
             const std::string& caption);
    QString kind() const override { return QStringLiteral("checkBox"); }
    void describe(QJsonObject& o) const override;
};

} // namespace tv::tk
