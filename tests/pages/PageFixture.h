#pragma once

#include "app/Events.h"
#include "pages/PageCreation.h"
#include "pages/PageMenu.h"
#include "pages/PageOrder.h"
#include "pages/Pages.h"

#include "lifecycle/Timers.h"
#include "window/Layout.h"

#include "forms/InputSim.h"

#include "support/BaseFormFixture.h"

#include <QStringList>

// A main window with named pages stacked in the PageMenu, none shown yet;
// its handlers and timers wired as the program wires them, and a user's
// mouse and keys.
struct PageFixture : BaseFormFixture {
    forms::InputSim input{app};

    PageFixture()
    {
        form.Move(0, 0, 15000, 11000);
        form.StartingUp = false;
        app::ConnectEvents(form);
        lifecycle::ConnectTimers(form);
    }
    // Pages 1..n named "Page i", in index order.
    void pages(const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i) {
            const int cidx = i + 1;
            pages::AddLoadedPageTrays(form, cidx);
            pages::LoadPageMenuItem(form, cidx);
            form.PageMenuItem[cidx].setTop(1000 * cidx);
            form.PageMenuItem[cidx].setVisible(true);
            form.PageMenuItemText[cidx].setCaption(names[i]);
            form.MaxPageCidx = cidx;
        }
        pages::SetPageMenuHeightAfterLoad(form);
    }
};
