#pragma once

#include "buttons/Buttons.h"

#include "support/BaseFormFixture.h"

#include <gtest/gtest.h>

// A main window with helpers to make pages and to place buttons in trays.
struct ButtonFixture : BaseFormFixture, ::testing::Test {
    ButtonFixture() { form.StartingUp = false; }

    forms::PictureBox& page(int cidx, const QString& name, const QString& sortKey = QStringLiteral("Key"))
    {
        forms::PictureBox& tray = form.SidePanelTray.load(cidx);
        tray.setWidth(3000);
        form.PageMenuItem.load(cidx).Tag = sortKey;
        form.PageMenuItemText.load(cidx).setCaption(name);
        return tray;
    }

    // Loads button bidx of the class and kind into container, untyped.
    int button(int bidx, int buttClass, const QString& kind, forms::Container& container)
    {
        buttons::LoadButton(form, bidx, buttClass, QString());
        form.ButtIcon[bidx].Tag = kind;
        form.ButtTray[bidx].setContainer(container);
        return bidx;
    }

    // A Button Strip button whose strip lies in its frame.
    forms::PictureBox& strip(int s, forms::Container& container)
    {
        button(s, 10, QStringLiteral("Button Strip"), container);
        forms::PictureBox& members = form.ButtStrip.load(s);
        members.setContainer(form.ButtTray[s]);
        return members;
    }
};
