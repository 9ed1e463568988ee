#pragma once

#include "core/BaseForm.h"
#include "core/PageLookup.h"
#include "forms/InputSim.h"
#include "forms/KeyCodes.h"
#include "forms/ListView.h"
#include "forms/Units.h"

#include <QPointF>
#include <QString>

#include <gtest/gtest.h>

// The last button with the nickname given, 0 for none.
inline int ButtonNamed(const core::BaseForm& form, QStringView nickname)
{
    int found = 0;
    for (int i : form.ButtNickname.indices())
        if (i > 0 && form.ButtNickname[i].Tag == nickname)
            found = i;
    return found;
}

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
    // The sample "Fancy Buttons" box, in sight.
    int fancyBox()
    {
        int fancy = 0;
        for (int i : form.Boxx.indices())
            if (i > 0 && form.BoxxTitleText[i].Tag == u"Fancy Buttons")
                fancy = i;
        EXPECT_TRUE(fancy > 0 && form.Boxx[fancy].isShowing());
        return fancy;
    }
    // The kind's entry of the sample "Fancy Buttons" box in sight taken with
    // the primary button and dragged a little: the drag has begun.
    void takeFancyButton(const QString& kind, int shift = 0)
    {
        const int fancy = fancyBox();
        forms::ListView& list = form.FolderList[fancy];
        const double row = forms::ListView::RowPixels * forms::Px();
        int n = 0;
        for (int i = 1; i <= list.ListItems().Count(); ++i)
            if (list.ListItems().item(i).Text() == kind)
                n = i;
        EXPECT_NE(n, 0) << qPrintable(kind);
        const QPointF from(list.Width() / 3, forms::ListView::HeaderPixels * forms::Px() + (n - 0.5) * row);
        input.press(list, from, forms::vbLeftButton, shift);
        input.move(list, from + QPointF(0, 150), shift);
    }
    // The "Fancy Buttons" box taken by its title bar and dragged a little.
    void takeFancyBox(int shift = 0)
    {
        forms::PictureBox& bar = form.BoxxTitleTray[fancyBox()];
        const QPointF at(bar.Width() / 2, bar.Height() / 2);
        input.move(bar, at, shift);
        input.press(bar, at, forms::vbLeftButton, shift);
        input.move(bar, at + QPointF(0, 150), shift);
    }
    // That entry dragged onto a button or Button Section in sight, at a
    // point of it: the new button.
    int dragFancyButton(const QString& kind, forms::Control& onto, QPointF at)
    {
        takeFancyButton(kind);
        input.move(onto, at);
        input.release(onto, at);
        return form.NewBidx;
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
