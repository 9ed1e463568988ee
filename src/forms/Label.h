#pragma once

#include "Control.h"

#include <cstdint>

namespace forms {

class TextMeasurer;

// A label paints its own caption, always as plain text. With UseMnemonic,
// "&&" shows "&" and "&x" underlines x. AutoSize fits the label to the shown
// text through the App's TextMeasurer (with WordWrap, only the height). A
// new caption raises Change.
class Label : public Control {
public:
    Label(Form& form, QString name, int index, ArrayBase* array);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The caption as it is shown, mnemonic marks taken out.
    QString shownText() const;
    // The Width the label would take with this caption, without taking it:
    // for measuring many texts where only the width matters.
    double autoSizeWidth(const QString& caption) const;

    int Alignment() const { return alignment_; }
    void setAlignment(int alignment); // 0 left, 1 right, 2 centre
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style); // 0 transparent, 1 opaque
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style); // 0 none, 1 fixed single
    bool UseMnemonic() const { return useMnemonic_; }
    void setUseMnemonic(bool use);

    void setFont(const Font& font) override;
    Layer layer() const override { return Layer::Graphical; }
    void paint(QPainter& painter) override;
    void copyTemplate(const Control& source) override;

private:
    void fit();
    QString shown(const QString& caption) const;
    // The auto-sized width of a shown text: its widest line and the border.
    double shownWidth(const QString& shown, const TextMeasurer& measurer, const QFont& font) const;
    int borderPixels() const { return borderStyle_ == 1 ? 1 : 0; }

    QString caption_;
    // Each checked to a few values: small enough for a byte.
    std::int8_t alignment_ = 0;
    std::int8_t backStyle_ = 1;
    std::int8_t borderStyle_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool useMnemonic_ = true;
};

} // namespace forms
