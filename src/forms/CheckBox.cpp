/*
 * Draws a check box and keeps its caption, value and alignment in the control, with the Qt widget
 * as a mere view of them. Setters store first and then call syncWidget, which does nothing until a
 * widget exists. A click on the widget runs the other way: it changes value_, pushes that back
 * over Qt's own state and raises Click.
 */
#include "CheckBox.h"

#include "NativePalette.h"
#include "RuntimeError.h"

#include <QCheckBox>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace forms {

namespace {

// A classic check box wraps a caption longer than its width onto further
// lines when it is tall enough, and the whole box takes the click.
class WrappingCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        // With the text cleared the style draws no caption of its own; drawItemText below paints
        // it wrapped instead.
        option.text.clear();
        painter.drawControl(QStyle::CE_CheckBox, option);
        option.text = caption;
        const QRect text = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        painter.drawItemText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic,
                             option.palette, isEnabled(), caption, QPalette::WindowText);
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

CheckBox::CheckBox(Form& form, QString name, int index, ArrayBase* array) : Control(form, std::move(name), index, array)
{}

void CheckBox::setCaption(const QString& caption)
{
    caption_ = caption;
    syncWidget();
}

void CheckBox::setValue(int value)
{
    if (value < vbUnchecked || value > vbGrayed)
        throw RuntimeError::classic(errInvalidPropertyValue);
    // Storing the value it already has raises no Click, so a handler that sets the same value
    // again does not call itself.
    if (value == value_)
        return;
    value_ = value;
    syncWidget();
    raise(&Handlers::Click);
}

void CheckBox::setAlignment(int alignment)
{
    if (alignment != 0 && alignment != 1)
        throw RuntimeError::classic(errInvalidPropertyValue);
    alignment_ = alignment;
    syncWidget();
}

void CheckBox::copyTemplate(const Control& source)
{
    Control::copyTemplate(source);
    // The value is not taken from the source, only caption and alignment.
    if (const auto* check = dynamic_cast<const CheckBox*>(&source)) {
        caption_ = check->caption_;
        alignment_ = check->alignment_;
    }
}

QCheckBox* CheckBox::box() const { return qobject_cast<QCheckBox*>(widget_.data()); }

QWidget* CheckBox::createWidget(QWidget* parent)
{
    auto* check = new WrappingCheckBox(parent);
    // Qt has already moved its own state; the model decides: a click checks
    // an unchecked box and unchecks a checked or grayed one.
    QObject::connect(check, &QCheckBox::clicked, check, [this] {
        value_ = value_ == vbUnchecked ? vbChecked : vbUnchecked;
        // Setting the state from code does not emit clicked, so this cannot come back into the
        // handler.
        syncWidget();
        raise(&Handlers::Click);
    });
    return check;
}

void CheckBox::syncWidget()
{
    QCheckBox* check = box();
    if (!check)
        return;
    applyNativeColors(*check, BackColor(), ForeColor());
    check->setText(caption_);
    check->setLayoutDirection(alignment_ == 1 ? Qt::RightToLeft : Qt::LeftToRight);
    // Tristate is on just while the box is grayed; the other two values leave a two-state box.
    check->setTristate(value_ == vbGrayed);
    check->setCheckState(value_ == vbChecked ? Qt::Checked : value_ == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

} // namespace forms
