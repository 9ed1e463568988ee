#pragma once

#include "buttons/ButtonParts.h"
#include "buttons/Buttons.h"
#include "pages/PageCreation.h"

#include "support/ShellFormFixture.h"

#include <gtest/gtest.h>

// A main window with two named pages, page 1 current, a recording shell and
// the button events connected.
struct PressFixture : ShellFormFixture, ::testing::Test {
    PressFixture()
    {
        form.Move(0, 0, 15000, 11000);
        form.StartingUp = false;
        for (int cidx : {1, 2}) {
            pages::AddLoadedPageTrays(form, cidx);
            pages::LoadPageMenuItem(form, cidx);
            form.PageMenuItemText[cidx].setCaption(QStringLiteral("Page %1").arg(cidx));
            form.MaxPageCidx = cidx;
        }
        form.TopPageButText.Tag = QStringLiteral("1");
        buttons::ConnectButtonEvents(form);
        // The PageMenu entries' own release, as far as these tests need it.
        form.PageMenuItemText.on().MouseUp = [this](forms::Control& entry, int, int Shift, double, double) {
            pageEntryReleases << QStringLiteral("%1/%2").arg(entry.Index()).arg(Shift);
        };
    }

    // Button bidx of the class and kind in container at top, chained there.
    int button(int bidx, int cls, const QString& kind, forms::Container& container, double top = 300)
    {
        buttons::LoadButton(form, bidx, cls, QString());
        form.ButtIcon[bidx].Tag = kind;
        form.ButtFullname[bidx].Tag = kind;
        form.ButtNickname[bidx].Tag = QStringLiteral("b%1").arg(bidx);
        forms::PictureBox& tray = form.ButtTray[bidx];
        tray.setContainer(container);
        tray.Move(0, top, 1500, 450);
        container.Tag = (container.Tag.isEmpty() ? QStringLiteral(",") : container.Tag) +
                        (cls == 1 ? QStringLiteral("a%1,") : QStringLiteral("%1,")).arg(bidx);
        return bidx;
    }

    forms::PictureBox& strip(int bidx, forms::Container& container, double top = 300)
    {
        button(bidx, 10, QStringLiteral("Button Strip"), container, top);
        forms::PictureBox& members = form.ButtStrip.load(bidx);
        members.setContainer(form.ButtTray[bidx]);
        members.Move(0, 0, 2400, 450);
        return members;
    }

    void click(int bidx, int mouseButton = 1, int shift = 0, double x = 100, double y = 100)
    {
        buttons::ButtTray_MouseDown(form, bidx, mouseButton, shift, x, y);
        buttons::ButtTray_MouseUp(form, bidx, mouseButton, shift, x, y);
    }

    QStringList pageEntryReleases;
};
