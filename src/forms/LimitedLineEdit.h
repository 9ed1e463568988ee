#pragma once

#include "TextLimit.h"

#include <QClipboard>
#include <QLineEdit>

namespace forms {

// The one-line editor of a field with a limit. A paste (its keys, the
// middle button, the edit menu) takes what the clipboard offers cut to what
// the field can keep before the editor takes it: the editor would lay out
// and hold the whole text, however long, only for the field to cut it.
class LimitedLineEdit : public QLineEdit {
public:
    LimitedLineEdit(const TextLimit& limit, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void pasteFrom(QClipboard::Mode mode);

    const TextLimit& limit_;
};

} // namespace forms
