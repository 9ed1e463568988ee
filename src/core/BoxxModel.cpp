/*
 * Tells what a box is from the tags of its controls, which are the sole store of that state here.
 * Tag text is turned into a number and rounded to give the kind or the current box, and the
 * yes-or-no tests build on those two readings.
 */
#include "core/BoxxModel.h"

#include "core/BaseForm.h"
#include "core/IndexAllocation.h"
#include "core/NumberText.h"

#include "forms/Units.h"

#include <cmath>

namespace core {

// Whatever matches none of the names counts as a folder, so "running programs" in lower case gives
// KindFolder, and so do "Fancy Buttons" and "Special Folders".
int GetBoxxKind(const QString& root)
{
    if (root == QLatin1String("Running Programs"))
        return KindRunning;
    if (root == QLatin1String("COMPARTMENT ACTION"))
        return KindPageAction;
    if (root == QLatin1String("MPSTORED ACTION"))
        return KindMPStoredAction;
    if (root == QLatin1String("BOXXAREA ACTION"))
        return KindBoxxAreaAction;
    if (root == QLatin1String("Empty Box") || root == QLatin1String("0"))
        return KindEmpty;
    return KindFolder;
}

int BoxxKindOf(const core::BaseForm& form, int lidx)
{
    const forms::PictureBox* box = form.Boxx.find(lidx);
    // The 0 for a missing box equals KindFolder, which is why the tests below also ask whether the
    // box exists.
    return box ? int(std::lround(core::Val(box->Tag))) : 0;
}

void SetBoxxKind(core::BaseForm& form, int lidx, BoxxKindValue kind) { form.Boxx[lidx].Tag = QString::number(kind); }

bool IsFolderBoxx(const core::BaseForm& form, int lidx)
{
    return form.Boxx.exists(lidx) && BoxxKindOf(form, lidx) == KindFolder;
}

bool IsItemFindBoxx(const core::BaseForm& form, int lidx)
{
    return form.Boxx.exists(lidx) && BoxxKindOf(form, lidx) == KindItemFind;
}

bool IsActiveItemBoxx(const core::BaseForm& form, int lidx)
{
    const int kind = BoxxKindOf(form, lidx);
    return form.Boxx.exists(lidx) && (kind == KindRunning || kind == KindActiveAction);
}

bool IsSpecialBoxx(const core::BaseForm& form, int lidx)
{
    // The title is checked before it is indexed on the next step, since a box may lack one.
    if (!IsFolderBoxx(form, lidx) || IsItemFindBoxx(form, lidx) || !form.BoxxTitleText.exists(lidx))
        return false;
    const QString& root = form.BoxxTitleText[lidx].Tag;
    return root == QLatin1String("Fancy Buttons") || root == QLatin1String("Special Folders");
}

bool IsSpecialFoldersBoxx(const core::BaseForm& form, int lidx)
{
    return IsSpecialBoxx(form, lidx) && form.BoxxTitleText[lidx].Tag == QLatin1String("Special Folders");
}

bool IsCurrentBoxxEmptyOrAction(const core::BaseForm& form)
{
    const int current = CurrentBoxx(form);
    const int kind = BoxxKindOf(form, current);
    return form.Boxx.exists(current) && (kind == KindEmpty || kind == KindStoredAction || kind == KindActiveAction);
}

int CurrentBoxx(const core::BaseForm& form) { return int(std::lround(core::Val(form.NewBoxxBut.Tag))); }

double BoxxRowHeight() { return forms::Px(14); }

// BoxEdgeWidth is kept in pixels, while box layout works in twips.
double BoxEdgeTwips(const core::BaseForm& form) { return forms::Px(form.BoxEdgeWidth); }

int NextAvllidx(core::BaseForm& form) { return core::NextAvl(form.Boxx, form.MaxBoxxIdx); }

} // namespace core
