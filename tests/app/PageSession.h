#pragma once

#include "lifecycle/DataFixture.h"

#include "core/PageLookup.h"
#include "forms/InputSim.h"
#include "lifecycle/Timers.h"
#include "support/PageInput.h"

#include <string>

#include <gtest/gtest.h>

// One run of the program on the data folder of the test, its window shown
// and started up as the first tick does; the user's mouse and keys reach it.
struct PageSession : StartedForm {
    forms::InputSim input{app};
    PageInput user{input, form};
    PageSession()
    {
        start();
        EXPECT_TRUE(started);
        form.Show();
        lifecycle::TimerAA_Timer(form);
    }
    // The page names in the PageMenu's order, "|" between them.
    std::string order() const
    {
        QStringList out;
        for (int row = 0; row < form.cat_list.ListCount(); ++row)
            out << form.PageMenuItemText[core::SortKeyPage(form.cat_list.List(row))].Caption();
        return out.join(u'|').toStdString();
    }
    // The page of that name.
    int page(const QString& name) const
    {
        for (int row = 0; row < form.cat_list.ListCount(); ++row) {
            const int cidx = core::SortKeyPage(form.cat_list.List(row));
            if (form.PageMenuItemText[cidx].Caption() == name)
                return cidx;
        }
        ADD_FAILURE() << "no page " << qPrintable(name);
        return 0;
    }
};
