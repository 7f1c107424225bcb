/*
 * Each control converts Windows-1250 bytes to Qt text when given them and reports its state as
 * JSON for dumps. Label keeps the given bytes beside the shown text, so caption returns them
 * unchanged. Edit keeps no bytes and converts the widget's text back each time it is read.
 */
#include "ui/toolkit/text_controls.h"

#include "app/text/cp1250.h"
#include "ui/toolkit/colors.h"

namespace tv::tk {

Edit::Edit(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry)
    : ControlBase(ctx, parent, name, Layer::Windowed)
{
    setGeometry(geometry);
    setFrame(false);
    QFont f(QStringLiteral("Georgia"));
    f.setPixelSize(19);
    f.setBold(true);
    setFont(f);
    setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: white; border: none; }").arg(kDarkBlue.name()));
}

void Edit::describe(QJsonObject& o) const
{
    describeHint(o);
    o.insert(QStringLiteral("text"), text());
}

std::string Edit::textBytes() const
{
    // The conversion runs on every read, so it reflects what the user has typed since the last
    // set.
    return toCp1250(text());
}

void Edit::setTextBytes(const std::string& text)
{
    setText(fromCp1250(text));
    // QLineEdit leaves the cursor at the end after setText; moving it to 0 shows the beginning of
    // a text longer than the box.
    setCursorPosition(0);
}

Label::Label(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry)
    : ControlBase(ctx, parent, name, Layer::Graphic)
{
    setGeometry(geometry);
}

void Label::describe(QJsonObject& o) const
{
    describeHint(o);
    o.insert(QStringLiteral("caption"), fromCp1250(caption_));
}

void Label::setCaption(const std::string& text)
{
    caption_ = text;
    // The bytes are stored as given, so a round trip through caption never passes through the
    // converted text.
    setText(fromCp1250(text));
}

RadioButton::RadioButton(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry,
                         const std::string& caption)
    : ControlBase(ctx, parent, name, Layer::Windowed)
{
    setGeometry(geometry);
    setText(fromCp1250(caption));
}

void RadioButton::describe(QJsonObject& o) const
{
    // Unlike the other controls here, radio buttons and check boxes add no hint to their dump.
    o.insert(QStringLiteral("caption"), text());
    o.insert(QStringLiteral("checked"), isChecked());
}

CheckBox::CheckBox(ControlContext& ctx, QWidget* parent, const QString& name, QRect geometry,
                   const std::string& caption)
    : ControlBase(ctx, parent, name, Layer::Windowed)
{
    setGeometry(geometry);
    setText(fromCp1250(caption));
}

void CheckBox::describe(QJsonObject& o) const
{
    o.insert(QStringLiteral("caption"), text());
    o.insert(QStringLiteral("checked"), isChecked());
}

} // namespace tv::tk
