/*
 * Switches a box between its title bar height, a height reaching down the viewer, and the top and
 * height noted for it earlier. The states are not stored: they are recognised by comparing the
 * box's height exactly with the height the matching setter gives. SetOldDimensions has to run
 * before ResizeToOldDimensions, which reads the values it left under the same index.
 */
#include "boxes/BoxxSize.h"

#include "boxes/Boxes.h"

#include "boxes/BoxxPlacement.h"
#include "core/BoxxModel.h"

#include "core/BaseForm.h"
#include "core/Geometry.h"

#include <cmath>

namespace boxes {

namespace {

double TemplateAreaTop(const core::BaseForm& form) { return form.BoxxArea[0].Top(); }

double FullHeight(const core::BaseForm& form) { return std::abs(form.viewer.Height() - TemplateAreaTop(form)); }

} // namespace

bool IsBoxxCompressed(const core::BaseForm& form, int index)
{
    // The compressed height is worked out from BoxxTop's present height, so a change to that strip
    // also changes which boxes count as compressed.
    return form.Boxx[index].Height() == GetCompressedBoxxHeight(form);
}

void CompressBoxx(core::BaseForm& form, int index) { form.Boxx[index].setHeight(GetCompressedBoxxHeight(form)); }

bool IsBoxxFullyExtended(const core::BaseForm& form, int index)
{
    const forms::PictureBox* box = form.Boxx.find(index);
    return box && box->Height() == FullHeight(form);
}

void ExtendBoxFully(core::BaseForm& form, int index)
{
    forms::PictureBox& box = form.Boxx[index];
    double top = 1;
    if (TemplateAreaTop(form) < 0)
        top = std::abs(TemplateAreaTop(form));
    box.Move(box.Left(), top, box.Width(), FullHeight(form));
}

void ExtendBox(core::BaseForm& form, int index)
{
    forms::PictureBox& box = form.Boxx[index];
    if (TemplateAreaTop(form) < 0)
        box.setTop(std::abs(TemplateAreaTop(form)) - forms::Px(4));
    // The top is settled first because the height depends on it: in a viewer 400 pixels high, a
    // box at 100 gets 400 - 100 - 4 = 296 pixels.
    box.setHeight(core::GetSafeValue(std::abs(form.viewer.Height() - box.Top()) - forms::Px(4),
                                     GetCompressedBoxxHeight(form), 0));
}

void SetOldDimensions(core::BaseForm& form, int oIndex, int index)
{
    // Without a box oIndex, the box's own present place is noted. Either way the values go under
    // index, rounded to whole numbers.
    const forms::PictureBox& source = form.Boxx.exists(oIndex) ? form.Boxx[oIndex] : form.Boxx[index];
    form.OldBoxxTop[std::size_t(index)] = int(std::lrint(source.Top()));
    form.OldBoxxHeight[std::size_t(index)] = int(std::lrint(source.Height()));
}

void ResizeToOldDimensions(core::BaseForm& form, int index, bool keepTop)
{
    forms::PictureBox& box = form.Boxx[index];
    const double minH = GetCompressedBoxxHeight(form);
    if (!keepTop && box.Height() != minH + forms::Px(5))
        box.setTop(form.OldBoxxTop[std::size_t(index)]);
    // The room below the box is measured from the top just restored, so this has to follow setTop.
    box.setHeight(core::GetSafeValue(form.OldBoxxHeight[std::size_t(index)], minH, form.viewer.Height() - box.Top()));
}

} // namespace boxes
