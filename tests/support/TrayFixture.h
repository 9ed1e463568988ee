#pragma once

#include "support/BaseFormFixture.h"

#include "buttons/Buttons.h"
#include "pages/PageCreation.h"

#include <QString>

// A main window with pages and buttons placed by hand: each button gets the
// controls every button has, its class, its kind and its frame's geometry.
struct TrayFixture : BaseFormFixture {
    static constexpr int Stored = 0;
    static constexpr int Active = 1;
    static constexpr int Fancy = 10;

    // Loads page cidx's trays and makes it the current page.
    forms::PictureBox& page(int cidx)
    {
        if (!form.SidePanelTray.exists(cidx))
            pages::AddLoadedPageTrays(form, cidx);
        form.TopPageButText.Tag = QString::number(cidx);
        return form.SidePanelTray[cidx];
    }

    // Button bidx in container at top, chained there.
    forms::PictureBox& button(int bidx, forms::Container& container, double top, double height = 450, int cls = Stored,
                              const QString& kind = QStringLiteral("/tmp"))
    {
        buttons::LoadButton(form, bidx, cls, QString());
        forms::PictureBox& tray = form.ButtTray[bidx];
        tray.setContainer(container);
        tray.Move(0, top, 1500, height);
        form.ButtIcon[bidx].Tag = kind;
        form.ButtNickname[bidx].Tag = QStringLiteral("b%1").arg(bidx);
        form.ButtNickname[bidx].setCaption(form.ButtNickname[bidx].Tag);
        form.ButtFullname[bidx].Tag = QStringLiteral("full %1").arg(bidx);
        container.Tag = (container.Tag.isEmpty() ? QStringLiteral(",") : container.Tag) +
                        (cls == Active ? QStringLiteral("a%1,") : QStringLiteral("%1,")).arg(bidx);
        return tray;
    }

    // A Button Strip button holding its strip box, members at the Lefts given.
    forms::PictureBox& strip(int bidx, forms::Container& container, double top, double width = 2400)
    {
        forms::PictureBox& tray = button(bidx, container, top, 450, Fancy, QStringLiteral("Button Strip"));
        tray.setWidth(width);
        forms::PictureBox& box = form.ButtStrip.load(bidx);
        box.setContainer(tray);
        box.Move(0, 0, width, 450);
        return tray;
    }

    forms::PictureBox& member(int bidx, int stripBidx, double left, double width = 300)
    {
        forms::PictureBox& tray = button(bidx, form.ButtStrip[stripBidx], 30, 400);
        tray.Move(left, 30, width, 400);
        return tray;
    }

    // The page marker of page cidx, hidden at the top of its tray.
    void marker(int bidx, int cidx)
    {
        forms::PictureBox& tray = button(bidx, form.SidePanelTray[cidx], 0, 450, Fancy, QStringLiteral("page"));
        tray.setVisible(false);
    }

    double top(int bidx) const { return form.ButtTray[bidx].Top(); }
};
