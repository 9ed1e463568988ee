#pragma once

#include "app/Events.h"
#include "boxes/Boxes.h"
#include "buttons/ButtonParts.h"
#include "buttons/Buttons.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/DataDirectory.h"
#include "lifecycle/Lifecycle.h"
#include "lifecycle/StartUp.h"
#include "lifecycle/Timers.h"
#include "pages/PageCreation.h"
#include "pages/PageOrder.h"
#include "pages/PageShow.h"
#include "window/Layout.h"
#include "window/Window.h"

#include "forms/InputRouter.h"
#include "forms/InputSim.h"
#include "forms/TextBox.h"

#include "support/ShellFormFixture.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

// A main window wired and laid out as the program does at start-up, with two
// empty pages, page 1 shown with a Button Section 6000 twips wide, and a
// recording shell. Buttons are laid out as the loader lays them out, and a
// user presses them through the input simulation.
struct PressFixture : ShellFormFixture, ::testing::Test {
    forms::InputSim input{app};

    PressFixture()
    {
        app::ConnectEvents(form);
        core::CheckStartupFiles(nullptr);
        lifecycle::InitFormState(form);
        for (int cidx : {1, 2}) {
            pages::AddLoadedPageTrays(form, cidx);
            pages::LoadPageMenuItem(form, cidx);
            form.PageMenuItemText[cidx].setCaption(QStringLiteral("Page %1").arg(cidx));
            form.MaxPageCidx = cidx;
        }
        pages::SetPageMenuHeightAfterLoad(form);
        window::InitLayout(form);
        lifecycle::FinishStartUp(form);
        showPage(1);
    }

    // The window shown, its ActiveStack opened to 3000 twips, the InfoBar blank.
    void showWithActiveStackOpen()
    {
        form.Show();
        forms::PictureBox& splitter = form.MainPanelSplitter;
        const double grab = splitter.Height() / 2;
        const double top = form.AllActiveTray_tray.Top() + 3000 + form.AllActive_down.Height() + 60;
        input.press(splitter, QPointF(1500, grab));
        input.move(splitter, QPointF(1500, grab + top - splitter.Top()));
        input.release(splitter, QPointF(1500, grab));
        form.InfoCaption.setCaption(QString());
    }

    // The page turned to, its Button Section widened by the divider.
    void showPage(int cidx)
    {
        pages::ShowPage(form, cidx, true, false);
        window::SetSPWidth(form, 6000);
    }

    // The ActiveStack button the running-window tick makes for a new window.
    int activeButton(platform::WindowId id, const QString& caption)
    {
        os.windows.open(id, caption);
        lifecycle::WatchRunningWindows(form);
        for (int i : form.ButtTray.indices())
            if (i > 0 && form.ButtIcon[i].Tag == platform::windowIdText(id) &&
                form.ButtTray[i].container() == &form.AllActiveTray)
                return i;
        ADD_FAILURE() << "no button for window " << id;
        return 0;
    }

    // Button bidx of the class and kind in container at top (or, in a strip,
    // at left top), chained there and shown.
    int button(int bidx, int cls, const QString& kind, forms::Container& container, double top = 300)
    {
        buttons::LoadButton(form, bidx, cls, QString());
        form.ButtIcon[bidx].Tag = kind;
        form.ButtFullname[bidx].Tag = kind;
        form.ButtNickname[bidx].Tag = QStringLiteral("b%1").arg(bidx);
        form.ButtNickname[bidx].setCaption(form.ButtNickname[bidx].Tag);
        forms::PictureBox& tray = form.ButtTray[bidx];
        if (container.Name() == u"ButtStrip") {
            buttons::PlaceInButtonStrip(form, tray, container.Index(), top);
        } else {
            tray.setContainer(container);
            buttons::SetButtonType(form, bidx);
            tray.setTop(top);
            buttons::SetButtonFancy(form, bidx);
            core::AddtoButtonChain(form, bidx);
        }
        buttons::ShowButtonParts(form, bidx);
        return bidx;
    }

    // A Button Strip 3000 twips wide; its members go in at their Left.
    forms::PictureBox& strip(int bidx, forms::Container& container, double top = 300)
    {
        button(bidx, 10, QStringLiteral("Button Strip"), container, top);
        forms::PictureBox& members = form.ButtStrip[bidx];
        form.ButtTray[bidx].setWidth(3000 + 2 * members.Left());
        members.setWidth(3000);
        return members;
    }

    // Where a user presses button bidx: its icon when shown, else its frame
    // near its left end.
    forms::Control& face(int bidx)
    {
        forms::PictureBox& icon = form.ButtIcon[bidx];
        return icon.Visible() ? static_cast<forms::Control&>(icon) : form.ButtTray[bidx];
    }
    // The middle of the icon; on a frame, below a Text Block's text, which
    // keeps the presses on it.
    QPointF facePoint(int bidx)
    {
        const forms::Control& at = face(bidx);
        if (&at == &form.ButtIcon[bidx])
            return {at.Width() / 2, at.Height() / 2};
        double top = 0;
        if (const forms::TextBox* text = form.ButtText.find(bidx); text && text->Visible())
            top = text->Top() + text->Height();
        return {std::min(300.0, at.Width() / 2), (top + at.Height()) / 2};
    }

    // A click on button bidx, at a point of its frame when given.
    void click(int bidx, int mouseButton = forms::vbLeftButton, int shift = 0, std::optional<QPointF> at = {})
    {
        if (at)
            input.click(form.ButtTray[bidx], at, mouseButton, shift);
        else
            input.click(face(bidx), facePoint(bidx), mouseButton, shift);
    }

    // A folder box of root on page 1, whose Box Section has room for it.
    int folderBox(const QString& root)
    {
        form.BoxxArea[1].Move(3000, 0, 9000, 8000);
        os.files.addFolder(root);
        double l = 0, t = 0, w = 3000, h = 3000;
        boxes::CreateBoxx(form, l, t, w, h, core::KindFolder, root, true);
        return form.NewBoxxIdx;
    }

    // A point of the control where nothing else lies over it, in its units.
    QPointF openSpot(forms::Control& control)
    {
        for (double y = control.Height() - 300; y > 0; y -= 300)
            for (double x = 300; x < control.Width(); x += 300)
                if (app.input().hitTest(form, forms::InputSim::formPixels(control, QPointF(x, y))).control == &control)
                    return {x, y};
        ADD_FAILURE() << "no open spot on " << control.Name().toStdString() << " vis " << control.isShowing() << " "
                      << control.Left() << " " << control.Width() << " viewer " << form.viewer.Left() << " "
                      << form.viewer.Width() << " " << form.viewer.isShowing() << " container "
                      << control.container()->Name().toStdString();
        return {};
    }

    // The buttons made since the last call, in index order.
    std::vector<int> newButtons()
    {
        std::vector<int> fresh;
        for (int b : form.ButtTray.indices())
            if (seen.insert(b).second)
                fresh.push_back(b);
        return fresh;
    }
    // The buttons there so far.
    void markSeen() { newButtons(); }

    std::set<int> seen;
};
