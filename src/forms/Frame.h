#pragma once

#include "Container.h"

namespace forms {

// A frame: a container with an etched border and a caption set into its top
// edge. Its children are placed from its outer top-left corner, as the
// caption and border are drawn over the client area.
class Frame : public Container {
public:
    Frame(Form& form, QString name, int index, ArrayBase* array);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style); // 0 none, 1 fixed single

    void paint(QPainter& painter) override;
    void copyTemplate(const Control& source) override;

private:
    QString caption_;
    int borderStyle_ = 1;
};

} // namespace forms
