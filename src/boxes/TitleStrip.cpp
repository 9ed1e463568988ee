/*
 * Handles the mouse on the single strip of box buttons, which sits in the tray of one box at a
 * time and offers send to back, compress, extend and remove. Each handler finds the box through
 * the strip's container and sorts X into a section by the strip's edge lines. A press only draws
 * the section pressed and, for send to back, hides the box; the action waits for the release.
 * Compress and extend store the box's size before changing it, so that a later click can go back
 * to it.
 */
#include "BoxxEvents.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxEvents.h"
#include "boxes/BoxxSize.h"
#include "boxes/MenuBar.h"
#include "core/BoxxModel.h"

#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "window/Window.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/DeferredRefresh.h"

#include <initializer_list>

namespace boxes {

namespace {

enum class Section { None, Back, Compress, Extend, Remove };

// The box whose tray holds the strip; 0 when the strip is docked nowhere.
int StripBoxx(const core::BaseForm& form)
{
    // The handlers take 0 for no box, so only trays with another index can hold a working strip.
    const forms::Container* tray = form.BoxxTop.container();
    return tray && tray->Name() == u"BoxxTray" ? tray->Index() : 0;
}

// The section a press draws pressed: its edge lines count as its own.
Section PressSection(const core::BaseForm& form, double X)
{
    // With tbb1 at 20 and tbb2 at 22, X 20 is back, 21 falls into the gap and is none, and 22 is
    // compress.
    if (X <= form.tbb1.X1())
        return Section::Back;
    if (form.tbb2.X1() <= X && X <= form.tbb3.X1())
        return Section::Compress;
    if (form.tbb4.X1() <= X && X <= form.tbb5.X1())
        return Section::Extend;
    if (form.tbb6.X1() <= X && X <= form.cont_rig.X1())
        return Section::Remove;
    return Section::None;
}

// The section a pointer move names: between the edge lines only, and the
// whole strip right of the extend section for remove.
Section HintSection(const core::BaseForm& form, double X)
{
    if (X < form.tbb1.X1())
        return Section::Back;
    if (form.tbb2.X1() < X && X < form.tbb3.X1())
        return Section::Compress;
    if (form.tbb4.X1() < X && X < form.tbb5.X1())
        return Section::Extend;
    if (X > form.tbb5.X1())
        return Section::Remove;
    return Section::None;
}

// The section a release acts on: a release exactly on the extend section's
// right edge already removes.
Section ReleaseSection(const core::BaseForm& form, double X)
{
    // Tested before HintSection, which counts a point right on this edge to no section. With tbb5
    // at 60, X 60 gives remove here but no hint.
    if (X >= form.tbb5.X1())
        return Section::Remove;
    const Section hinted = HintSection(form, X);
    return hinted == Section::Remove ? Section::None : hinted;
}

// The strip's present background is passed on as a signed decimal number, so the shades follow its
// colour; the answer comes back as text.
forms::OleColor StripShade(const core::BaseForm& form, const char* which)
{
    return window::ColorFromText(
        window::GetColors(QString::number(qint32(form.BoxxTop.BackColor())), QLatin1String(which)));
}

// The pressed look of one section: its edges swapped in shade, a dark line
// along its top, a light one along its bottom, and its images one pixel
// right and down.
void DrawPressed(core::BaseForm& form, forms::Line& left, forms::Line& right, double topFrom, double topTo,
                 double bottomTo, std::initializer_list<forms::Image*> images)
{
    const forms::OleColor light = StripShade(form, "HighLight");
    const forms::OleColor dark = StripShade(form, "Shadow");
    left.setBorderColor(dark);
    right.setBorderColor(light);
    // The top and bottom lines are shared by all sections, so each press gives them new ends over
    // its own section and leaves their height as it was.
    form.cont_htop.setBorderColor(dark);
    form.cont_htop.setEnds(topFrom, form.cont_htop.Y1(), topTo, form.cont_htop.Y1());
    form.cont_hbot.setBorderColor(light);
    form.cont_hbot.setEnds(topFrom, form.cont_hbot.Y1(), bottomTo, form.cont_hbot.Y1());
    form.cont_htop.setVisible(true);
    form.cont_hbot.setVisible(true);
    // The shift starts from where the images stand, so a second call with nothing put back in
    // between moves them by another pixel.
    for (forms::Image* image : images)
        image->Move(image->Left() + forms::Px(), image->Top() + forms::Px());
}

void PressSectionLook(core::BaseForm& form, Section section)
{
    switch (section) {
    // The strip's outer edges cont_lef and cont_rig serve as the left side of back and the right
    // side of remove. For back the bottom line runs one pixel further than the top one.
    case Section::Back:
        DrawPressed(form, form.cont_lef, form.tbb1, 1, form.tbb1.X1(), form.tbb1.X1() + forms::Px(),
                    {&form.icbar_mode2});
        break;
    case Section::Compress:
        DrawPressed(form, form.tbb2, form.tbb3, form.tbb2.X1(), form.tbb3.X1(), form.tbb3.X1(),
                    {&form.icbar_comp1, &form.icbar_comp2, &form.icbar_comp3});
        break;
    case Section::Extend:
        DrawPressed(form, form.tbb4, form.tbb5, form.tbb4.X1(), form.tbb5.X1(), form.tbb5.X1(),
                    {&form.icbar_ext1, &form.icbar_ext2});
        break;
    case Section::Remove:
        DrawPressed(form, form.tbb6, form.cont_rig, form.tbb6.X1(), form.cont_rig.X1(), form.cont_rig.X1(),
                    {&form.icX});
        break;
    case Section::None:
        break;
    }
}

// The strip lies in the tray and the tray in the box, so both offsets count: strip at 100, tray at
// 3 and X at 5 give 108.
double InBoxxX(const core::BaseForm& form, int i, double X)
{
    return X + form.BoxxTop.Left() + form.BoxxTray[i].Left();
}
double InBoxxY(const core::BaseForm& form, int i, double Y) { return Y + form.BoxxTop.Top() + form.BoxxTray[i].Top(); }

void ToggleCompressed(core::BaseForm& form, int i)
{
    if (IsBoxxCompressed(form, i)) {
        ResizeToOldDimensions(form, i, true);
        // If the box is still compressed at its stored size, ExtendBox opens it, so the click has
        // an effect either way.
        if (IsBoxxCompressed(form, i))
            ExtendBox(form, i);
        if (IsPlainFolderBoxx(form, i))
            HideFolderListAndHist(form, i);
    } else {
        // Stored before the box shrinks; the other way round the compressed size would be kept as
        // the old one.
        SetOldDimensions(form, i, i);
        CompressBoxx(form, i);
    }
}

void ToggleExtended(core::BaseForm& form, int i)
{
    if (IsBoxxFullyExtended(form, i)) {
        ResizeToOldDimensions(form, i, false);
    } else {
        // The order matters here as well: after ExtendBoxFully the previous size could no longer
        // be read from the box.
        SetOldDimensions(form, i, i);
        ExtendBoxFully(form, i);
    }
}

} // namespace

void BoxxTop_MouseDown(core::BaseForm& form, int Button, int, double X, double Y)
{
    // Noted for the secondary button and an undocked strip too, since the release is ignored
    // unless the press was noted on the strip.
    engine::SetMouseDownObject(form, form.BoxxTop);
    const int i = StripBoxx(form);
    if (Button == 2 || !i)
        return;
    const Section section = PressSection(form, X);
    PressSectionLook(form, section);
    // The box vanishes while send to back is held.
    if (section == Section::Back)
        form.Boxx[i].setVisible(false);
    ShapeMove(form, i);
    ActivateBoxx(form, i, false);
    FocusBoxx(form, i);
    core::SetPointer(form, 1);
    // Worked out after the calls above, from the positions the strip and tray have by then.
    engine::SetMouseDownXY(form, InBoxxX(form, i, X), InBoxxY(form, i, Y));
}

void BoxxTop_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y)
{
    engine::ResetMouseOver(form, X);
    form.BoxxTop.MousePointer = 1;
    const int i = StripBoxx(form);
    if (!i)
        return;
    if (form.MouseIsDown)
        DragBoxxOrNot(form, i, Button, Shift, InBoxxX(form, i, X), InBoxxY(form, i, Y));
    QString hint;
    switch (HintSection(form, X)) {
    case Section::Back:
        hint = QStringLiteral("Click to make box temporarily invisible / Release mouse button to send box to back of "
                              "other boxes / Move box to keep it in front");
        break;
    case Section::Compress:
        hint = QStringLiteral("Click to compress or uncompress box");
        break;
    case Section::Extend:
        hint = QStringLiteral("Click to fully extend or return box to previous size");
        break;
    case Section::Remove:
        hint = QStringLiteral("Click to remove box");
        break;
    case Section::None:
        break;
    }
    // Over a gap the hint is empty, and the title holds only what GetBoxxActionsHint adds.
    infobar::SetMainTitle(form, hint + GetBoxxActionsHint(form, i, false));
}

void BoxxTop_MouseUp(core::BaseForm& form, int Button, int, double X, double)
{
    // A release that belongs to a press on another control is not the strip's to handle.
    if (!engine::IsMouseDownObject(form, form.BoxxTop))
        return;
    const int i = StripBoxx(form);
    if (!i)
        return;
    if (Button == 2) {
        if (core::IsFolderBoxx(form, i))
            CreateBoxxSAB(form, i, X, BoxxActionsTop(form, i));
        return;
    }
    engine::ClearMouseDown(form);
    // The release point alone decides; the section that was pressed is not remembered.
    const Section section = ReleaseSection(form, X);
    if (section == Section::Back) {
        // Moved behind the other boxes while still hidden, so it comes back already in its new
        // place.
        form.Boxx[i].ZOrder(1);
        form.Boxx[i].setVisible(true);
        // Hidden while held, the box gave the keyboard up; shown again it
        // takes it back, as the press gave it.
        FocusBoxx(form, i);
        return;
    }
    if (section == Section::Remove) {
        // The steps below all work on box i, so none of them may run after its removal.
        RemoveBoxx(form, i);
        return;
    }
    ShapeMove(form, i);
    if (section == Section::Compress)
        ToggleCompressed(form, i);
    else if (section == Section::Extend)
        ToggleExtended(form, i);
    DrawBoxx(form, i, core::BoxxKindOf(form, i), false);
    // ToggleCompressed hides the folder list of a plain folder box when it opens the box. It is
    // shown again here unless the filter stands under the menu bar or the folder history.
    if (IsPlainFolderBoxx(form, i) && !IsFilterUnderMenuBar(form, i) && !IsFilterUnderFoldHist(form, i))
        ShowFolderList(form, i);
    core::SetTimerBCOn(form);
    form.BoxxTop.setVisible(false);
}

void BoxxTop_DragDrop(core::BaseForm& form, forms::Control& Source, double X, double Y)
{
    // An undocked strip has no box from which to work out the drop point, so the drop is ignored.
    const int i = StripBoxx(form);
    if (!i)
        return;
    const forms::PictureBox& box = form.Boxx[i];
    Drop(form, Source, box.Left() + form.BoxxTray[i].Left() + X, box.Top() + form.BoxxTray[i].Top() + Y);
}

} // namespace boxes
