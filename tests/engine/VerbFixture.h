#pragma once

#include "buttons/ButtonParts.h"
#include "buttons/Buttons.h"
#include "pages/PageCreation.h"

#include "support/ShellFormFixture.h"

#include <gtest/gtest.h>

// A main window with two named pages, page 1 current, a recording shell, the
// button events connected, and buttons placed by hand.
struct VerbFixture : ShellFormFixture, ::testing::Test {
    static constexpr int Stored = 0;
    static constexpr int Active = 1;
    static constexpr int Fancy = 10;
    static constexpr int Box = 15;
    static constexpr int Page = 20;
    static constexpr int BoxClone = 25;

    VerbFixture()
    {
        form.Move(0, 0, 15000, 11000);
        form.StartingUp = false;
        for (int cidx : {1, 2})
            addPage(cidx);
        showPage(1);
        buttons::ConnectButtonEvents(form);
    }

    forms::PictureBox& addPage(int cidx)
    {
        pages::AddLoadedPageTrays(form, cidx);
        pages::LoadPageMenuItem(form, cidx);
        form.PageMenuItemText[cidx].setCaption(QStringLiteral("Page %1").arg(cidx));
        form.MaxPageCidx = std::max(form.MaxPageCidx, cidx);
        return form.SidePanelTray[cidx];
    }

    void showPage(int cidx) { form.TopPageButText.Tag = QString::number(cidx); }
    forms::PictureBox& page(int cidx) { return form.SidePanelTray[cidx]; }

    // Button bidx of the class and kind in container at top, chained there;
    // its nickname is "b" and its index, its full name its kind.
    int button(int bidx, int cls, const QString& kind, forms::Container& container, double top = 300)
    {
        buttons::LoadButton(form, bidx, cls, QString());
        // An active button's miniature frames its window, as typing the
        // button gives it.
        if (cls == Active) {
            form.ButtWin.load(bidx);
            form.ButtWinT.load(bidx);
        }
        form.ButtIcon[bidx].Tag = kind;
        form.ButtFullname[bidx].Tag = kind;
        form.ButtNickname[bidx].Tag = QStringLiteral("b%1").arg(bidx);
        forms::PictureBox& tray = form.ButtTray[bidx];
        tray.setContainer(container);
        tray.Move(0, top, 1500, 450);
        container.Tag = (container.Tag.isEmpty() ? QStringLiteral(",") : container.Tag) +
                        (cls == Active ? QStringLiteral("a%1,") : QStringLiteral("%1,")).arg(bidx);
        form.MaxBidx = std::max(form.MaxBidx, bidx);
        return bidx;
    }

    // A Button Strip button; its members go into the returned strip box.
    forms::PictureBox& strip(int bidx, forms::Container& container, double top = 300)
    {
        button(bidx, Fancy, QStringLiteral("Button Strip"), container, top);
        forms::PictureBox& members = form.ButtStrip.load(bidx);
        members.setContainer(form.ButtTray[bidx]);
        members.Move(0, 0, 2400, 450);
        return members;
    }

    int marker(int bidx, int cidx) { return button(bidx, Fancy, QStringLiteral("page"), page(cidx), 0); }

    bool exists(int bidx) const { return form.ButtTray.exists(bidx); }
};
