#pragma once

#include "PageFixture.h"

#include "core/DataDirectory.h"
#include "core/DataRecords.h"
#include "core/RecordFile.h"
#include "pages/PageShow.h"
#include "window/Window.h"

#include "forms/DragManager.h"
#include "forms/KeyCodes.h"

#include <QFile>

#include <gtest/gtest.h>

// Pages "One", "Two" and "Three" on a shown main window, page 1 on screen,
// with the MainPanel and its trash in place; a user's mouse and keys reach
// the PageMenu, the page heading and the trash.
struct PageUseFixture : PageFixture, ::testing::Test {
    PageUseFixture()
    {
        core::CheckStartupFiles(nullptr);
        form.MainPanel.Move(11000, 400, 4000, 9000);
        form.MainPanel.setVisible(true);
        // Not laid out here: the MainPanel's edge strip would cover the trash.
        form.Recycletray.ZOrder(0);
        form.InfoTray.setHeight(360);
        pages({"One", "Two", "Three"});
        pages::ShowPage(form, 1, true, false);
        for (forms::Control* heading :
             {static_cast<forms::Control*>(&form.TopPageButText), static_cast<forms::Control*>(&form.TopPageButCount)})
            heading->setVisible(true);
        window::ArrangeTopPageBut(form, false);
        form.Show();
    }

    void popMenu()
    {
        double x = 300, y = 600;
        pages::PopPageMenu(form, x, y, 0);
    }
    forms::Label& name(int p) { return form.PageMenuItemText[p]; }
    int current() const { return core::GetCurrentPage(form); }
    // The pages in menu order.
    std::vector<int> order() const
    {
        std::vector<int> out;
        for (int row = 0; row < form.cat_list.ListCount(); ++row)
            out.push_back(core::SortKeyPage(form.cat_list.List(row)));
        return out;
    }
    // Presses the entry and moves it far enough to drag it.
    void dragEntry(int p)
    {
        popMenu();
        input.press(name(p), QPointF(30, 60));
        input.move(name(p), QPointF(30, 200));
        ASSERT_TRUE(app.drag().dragging());
    }
    QString buttonsFile() const { return core::PMDirectory() + QStringLiteral("_PMbuttons.dat"); }
    // The saved key of each page, by page.
    std::map<int, QString> savedKeys() const
    {
        QFile f(buttonsFile());
        std::map<int, QString> keys;
        if (!f.open(QIODevice::ReadOnly))
            return keys;
        const QByteArray bytes = f.readAll();
        const core::RecordReader reader(bytes, core::ButtRecordLength);
        for (qsizetype n = 1; n <= reader.recordCount(); ++n) {
            const core::ButtRecord r = core::DecodeButtRecord(reader.record(n));
            keys[r.containerIndex] = r.containerCode.trimmed();
        }
        return keys;
    }
};
