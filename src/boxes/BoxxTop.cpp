/*
 * Lays out BoxxTop, the one strip of icons that moves from box to box, and puts it over a box's
 * title bar. The strip is split into four equal quarters by pairs of lines, and the icons are
 * placed from the quarters' middles. BoxxTop_Resize sets the lines and then calls RefreshBoxxTop,
 * which reads two of them to place icons and picks the look that fits the box's state.
 */
#include "boxes/Boxes.h"
#include "boxes/BoxxEvents.h"
#include "boxes/BoxxSize.h"

#include "core/BaseForm.h"
#include "window/Window.h"

#include "forms/App.h"

#include <initializer_list>

namespace boxes {

namespace {

using forms::Px;

forms::OleColor Shade(const core::BaseForm& form, const char* which)
{
    // The strip's back colour goes to GetColors as signed decimal text, and the answer is text
    // too, which ColorFromText turns back into a colour.
    return window::ColorFromText(
        window::GetColors(QString::number(qint32(form.BoxxTop.BackColor())), QLatin1String(which)));
}

void Vertical(forms::Line& line, double x, double height) { line.setEnds(x, 0, x, height); }

void CentreY(forms::Image& image, double h) { image.setTop(h / 2 - image.Height() / 2); }

} // namespace

void RefreshBoxxTop(core::BaseForm& form, int index)
{
    form.cont_htop.setVisible(false);
    form.cont_hbot.setVisible(false);
    const forms::OleColor light = Shade(form, "HighLight");
    const forms::OleColor dark = Shade(form, "Shadow");
    // Light on the left edge and dark on the right make the strip look raised; between quarters, a
    // dark line followed by a light one looks like a groove.
    for (forms::Line* edge : {&form.cont_lef, &form.tbb2, &form.tbb4, &form.tbb6})
        edge->setBorderColor(light);
    for (forms::Line* edge : {&form.tbb1, &form.tbb3, &form.tbb5, &form.cont_rig})
        edge->setBorderColor(dark);

    const double w = form.BoxxTop.Width();
    const double h = form.BoxxTop.Height();
    const double q = w / 4;
    const double p = Px();
    forms::Image& mode = form.icbar_mode2;
    // A third of the width, not half, is taken off, so the icon sits a sixth of its width right of
    // the quarter's middle.
    mode.setLeft(q / 2 - mode.Width() / 3);
    CentreY(mode, h);
    forms::Image& bar = form.icbar_comp2;
    forms::Image& first = form.icbar_comp1;
    forms::Image& last = form.icbar_comp3;
    bar.setLeft(form.tbb2.X1() + q / 2 - bar.Width() / 2 - p);
    CentreY(bar, h);
    // The two outer compress pieces change sides with the box's state.
    if (!IsBoxxCompressed(form, index)) {
        // Here first overlaps bar by 3 pixels on its left and last lies to the right; it is
        // centred before last takes its top from it.
        first.setLeft(bar.Left() - first.Width() + 3 * p);
        CentreY(first, h);
        last.Move(form.tbb2.X1() + q / 2 + 5 * p, first.Top() + p);
    } else {
        last.Move(bar.Left() - first.Width() + 2 * p, first.Top() + p);
        first.setLeft(form.tbb2.X1() + q / 2 + 6 * p);
        CentreY(first, h);
    }
    forms::Image& arrow = form.icbar_ext1;
    forms::Image& state = form.icbar_ext2;
    arrow.setLeft(form.tbb4.X1() + q / 2 - 15 * p);
    CentreY(arrow, h);
    state.Move(form.tbb4.X1() + q / 2 + 8 * p, arrow.Top() + p);
    forms::Image& remove = form.icX;
    // Made square before CentreY, which reads the height.
    remove.setHeight(remove.Width());
    remove.setLeft(w - q / 2 - remove.Width() / 2);
    CentreY(remove, h);
    state.setPicture(IsBoxxFullyExtended(form, index) ? form.ret_pic.Picture() : form.ext_pic.Picture());
}

void BoxxTop_Resize(core::BaseForm& form)
{
    const double w = form.BoxxTop.Width();
    const double h = form.BoxxTop.Height();
    const double bottom = h - form.cont_bot.BorderWidth() * Px();
    form.cont_bot.setEnds(0, bottom, w, bottom);
    form.cont_hbot.setEnds(form.cont_hbot.X1(), bottom, form.cont_hbot.X2(), bottom);
    form.cont_top.setEnds(form.cont_top.X1(), form.cont_top.Y1(), w, form.cont_top.Y2());
    Vertical(form.cont_rig, w - form.cont_rig.BorderWidth() * Px(), h);
    const double q = w / 4;
    const double gap = form.tbb1.BorderWidth() * Px();
    Vertical(form.tbb1, q, h);
    Vertical(form.tbb2, q + gap, h);
    Vertical(form.tbb3, 2 * q, h);
    Vertical(form.tbb4, 2 * q + gap, h);
    Vertical(form.tbb5, 3 * q, h);
    Vertical(form.tbb6, 3 * q + gap, h);
    // The tray's index is the box's index. While the strip is parked on the form there is no box
    // whose state the icons could show, so the refresh is left out.
    if (const forms::Container* tray = form.BoxxTop.container(); tray && tray->Name() == u"BoxxTray")
        RefreshBoxxTop(form, tray->Index());
}

void PlaceBoxxTop(core::BaseForm& form, int index)
{
    RefreshBoxxTop(form, index);
    forms::PictureBox& strip = form.BoxxTop;
    strip.setContainer(form.BoxxTray[index]);
    strip.setVisible(true);
    strip.ZOrder(0);
    const forms::PictureBox& title = form.BoxxTitleTray[index];
    // Compared before Move, which would make the sizes equal. The strip is already in its new tray
    // by then, so BoxxTop_Resize refreshes the icons for this box.
    const bool resized = strip.Width() != title.Width() || strip.Height() != title.Height();
    strip.Move(-Px(), -Px(), title.Width(), title.Height());
    if (resized)
        BoxxTop_Resize(form);
}

} // namespace boxes
