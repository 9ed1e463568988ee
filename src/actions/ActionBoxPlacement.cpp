/*
 * Works out the width, left edge and top of an action box from the index of the button that asked
 * for it, or from a press position packed into a negative index. The left edge depends on the
 * width, and both read the form without changing it. KeepBoxxInContainer is the one step that
 * moves a box, so it needs the box's final height.
 */
#include "actions/Actions.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "pages/Pages.h"

#include "forms/App.h"

#include <algorithm>
#include <cstdlib>

namespace actions {

namespace {

using forms::Px;

const forms::Container* Holder(const forms::Control& c) { return c.container(); }

bool IsCaddieOffThePages(const core::BaseForm& form)
{
    // A holder that is missing counts as being on a page.
    const forms::Container* in = Holder(form.Floater);
    if (!in)
        return false;
    const QString& name = in->Name();
    return name == u"MainPanel" || name == u"MainPanelSplitter" || name == u"AllActiveTray" || name == u"AllStoredTray";
}

double BoxSectionRightEdge(const core::BaseForm& form, double width)
{
    const forms::PictureBox* area = form.BoxxArea.find(core::GetCurrentPage(form));
    return (area ? area->Width() : 0) - width + Px();
}

} // namespace

double GetActionBoxxWidth(const core::BaseForm& form, int bidx)
{
    if (bidx < 0)
        return 4000;
    return 3200 + 2 * core::BoxEdgeTwips(form);
}

double GetActionBoxxLeft(const core::BaseForm& form, int bidx)
{
    const double width = GetActionBoxxWidth(form, bidx);
    // For a press at 9000 with the viewer's left at 1000, the box of 4000 starts at 9000 - 2000 -
    // 1000 = 6000, plus one pixel.
    if (bidx < 0)
        return std::abs(bidx) - width / 2 - form.viewer.Left() + Px();
    // The tray is tested for existence first, so an index without a button falls to the right
    // edge.
    const bool onPage = form.ButtTray.exists(bidx) && core::IsInSidePanelTray(form, bidx);
    if (!onPage || (bidx == 0 && IsCaddieOffThePages(form)))
        return BoxSectionRightEdge(form, width);
    return 0;
}

double GetActionBoxxTop(const core::BaseForm& form, int bidx)
{
    if (!form.ButtTray.exists(bidx))
        return 0;
    const QString tray = core::GetButtonContainerName(form, bidx);
    const bool inMainPanel = tray == u"AllStoredTray" || tray == u"AllActiveTray";
    if (!inMainPanel && !core::IsInSidePanelTray(form, bidx))
        return 0;
    const forms::PictureBox& button = form.ButtTray[bidx];
    const forms::Container* in = Holder(button);
    // Tops are added up through the holders: a button at 300 in a tray at 1000 gives 1300 plus two
    // pixels.
    double top = button.Top() + Px(2);
    if (in && in->Name() == u"ButtStrip") {
        const forms::Container* stripButton = Holder(*in);
        top += stripButton->Top();
        if (const forms::Container* holdingTray = Holder(*stripButton))
            top += holdingTray->Top();
    } else if (in) {
        top += in->Top();
    }
    if (tray == u"AllStoredTray")
        top += form.AllStoredTray_tray.Top() - Px(10);
    return top;
}

void KeepBoxxInContainer(core::BaseForm& form, int lidx)
{
    forms::PictureBox& boxx = form.Boxx[lidx];
    const forms::Container* area = Holder(boxx);
    // Never above the top: the title bar stays within reach.
    if (area && boxx.Top() + boxx.Height() > area->Height())
        boxx.setTop(std::max(0.0, area->Height() - boxx.Height()));
}

} // namespace actions
