#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// What a box is: one index lidx across BoxxFamily; its kind is the number in
// Boxx(lidx).Tag, its root the text in BoxxTitleText(lidx).Tag.
namespace core {

enum BoxxKindValue {
    KindEmpty = -1,
    KindFolder = 0,
    KindRunning = 1,
    KindStoredAction = 2,
    KindActiveAction = 3,
    KindPageAction = 4,
    KindMPStoredAction = 5,
    KindBoxxAreaAction = 6,
    KindItemFind = 7,
};

// The kind of a saved root; exact comparisons, case included.
int GetBoxxKind(const QString& root);

// The kind in Boxx(lidx).Tag; 0 for a box that does not exist.
int BoxxKindOf(const core::BaseForm& form, int lidx);
// Makes the existing box lidx one of this kind.
void SetBoxxKind(core::BaseForm& form, int lidx, BoxxKindValue kind);

bool IsFolderBoxx(const core::BaseForm& form, int lidx);
// False when the box does not exist.
bool IsItemFindBoxx(const core::BaseForm& form, int lidx);
bool IsActiveItemBoxx(const core::BaseForm& form, int lidx);
// A kind-0 box, not the CLIF result box, listing "Fancy Buttons" or "Special Folders".
bool IsSpecialBoxx(const core::BaseForm& form, int lidx);
bool IsSpecialFoldersBoxx(const core::BaseForm& form, int lidx);
// The current box is empty or an item action box (the new-box button cannot clone it).
bool IsCurrentBoxxEmptyOrAction(const core::BaseForm& form);

// The current box: the number in NewBoxxBut.Tag, 0 for none.
int CurrentBoxx(const core::BaseForm& form);

// The row unit of box layout (14 pixels) and the box edge, in twips.
double BoxxRowHeight();
double BoxEdgeTwips(const core::BaseForm& form);

// The lowest free box index (never 0), raising MaxBoxxIdx to it.
int NextAvllidx(core::BaseForm& form);

} // namespace core
