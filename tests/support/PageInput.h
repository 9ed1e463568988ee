#pragma once

#include "core/BaseForm.h"
#include "core/PageLookup.h"
#include "forms/InputSim.h"
#include "forms/KeyCodes.h"

#include <QPointF>
#include <QString>

#include <gtest/gtest.h>

// The user's ways around the pages and their dividers, through the input
// simulation.
struct PageInput {
    forms::InputSim& input;
    core::BaseForm& form;

    void drag(forms::Control& control, QPointF grab, QPointF by)
    {
        input.press(control, grab);
        input.move(control, grab + by / 2);
        input.move(control, grab + by);
        input.release(control, grab + by);
    }
    // A secondary click on the Button Section pops the PageMenu.
    void popPageMenu()
    {
        input.click(form.viewer, QPointF(60, 500), forms::vbRightButton);
        ASSERT_TRUE(form.PageMenuTray_tray.Visible());
    }
    void turnTo(int page)
    {
        popPageMenu();
        input.click(form.PageMenuItem[page], QPointF(30, 15));
        ASSERT_EQ(core::GetCurrentPage(form), page);
    }
    // "(Add a New Page)" in the PageMenu, the name typed, Enter: the new
    // page is shown.
    int addPage(const QString& name)
    {
        const int pages = form.cat_list.ListCount();
        popPageMenu();
        input.click(form.NewPageButtText);
        input.typeText(form.EditOrAddPage, name);
        input.key(form.EditOrAddPage, forms::vbKeyReturn);
        EXPECT_EQ(form.cat_list.ListCount(), pages + 1);
        EXPECT_EQ(form.TopPageButText.Caption(), name);
        return core::GetCurrentPage(form);
    }
};
