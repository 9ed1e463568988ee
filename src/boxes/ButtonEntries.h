#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Label;
class ListItem;
} // namespace forms

// Box list entries that stand for buttons.
namespace boxes {

// The items that box and box-clone button entries stand for.
inline const QString BoxxButtonName = QStringLiteral("BoxxButton");
inline const QString BoxxCloneButtonName = QStringLiteral("BoxxCloneButton");
// The mode of ItemKeyPrefix's position form.
constexpr int ListPositionMode = 10;
// A click on entry of action box lidx of kind kind: frames the button the
// entry stands for, turning to its page, or says on the InfoBar why it
// cannot. Nothing for other boxes. removeRow is the box's "Remove Button"
// row; hidden or missing, the box lists no buttons.
void FindOriginalButt(core::BaseForm& form, int lidx, const forms::ListItem& entry, int kind,
                      const forms::Label* removeRow);
// What a click on an entry of an action box's list does, by the same row:
// frame the entry's button, or choose the items the box's rows act on.
QString ActionEntryClickHint(const forms::Label* removeRow);

} // namespace boxes
