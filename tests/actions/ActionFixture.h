#pragma once

#include "boxes/BoxxInputFixture.h"

#include <QMimeData>

#include <algorithm>
#include <vector>

// The program's main window as a user sees it, its running-window timer
// keeping the action boxes in step, and a user who opens action boxes and
// clicks their rows.
struct ActionFixture : BoxxInputFixture {
    ActionFixture() { form.TimerAA.setEnabled(true); }

    void wait(int ms) { services.clock.advance(ms); }

    // The boxes of a page, in index order.
    std::vector<int> boxesOn(int cidx)
    {
        std::vector<int> found;
        for (int lidx : form.Boxx.indices())
            if (lidx > 0 && form.Boxx[lidx].container() == &form.BoxxArea[cidx])
                found.push_back(lidx);
        return found;
    }

    // The box a secondary press on the InfoBar at x of its caption opens,
    // once the wait for a double click is over; 0 for none.
    int openFromInfoBar(double x)
    {
        const int before = form.Boxx.indices().size();
        input.click(form.InfoCaption, QPointF(x, form.InfoCaption.Height() / 2), forms::vbRightButton);
        wait(200);
        return int(form.Boxx.indices().size()) > before ? form.NewBoxxIdx : 0;
    }

    // A click on a row, with the Shift state given at the release.
    void clickRow(forms::Control& row, int shift = 0, int mouseButton = forms::vbLeftButton)
    {
        input.press(row, {}, mouseButton);
        input.release(row, {}, mouseButton, shift);
    }

    // A folder box of root at the top left of page cidx's Box Section; page 1
    // is shown again.
    int folderBoxOn(int cidx, const QString& root)
    {
        showPage(cidx);
        os.files.addFolder(root);
        const int lidx = box(0, 0, 3000, 3000, core::KindFolder, root);
        form.Boxx[lidx].setVisible(true);
        showPage(1);
        window::SetSPWidth(form, 1500);
        return lidx;
    }

    // The button that text another program drops at a point of page makes:
    // a link that keeps the text; 0 where the drop is refused or makes none.
    int dropText(forms::PictureBox& page, const QString& text, QPointF at)
    {
        const std::vector<int> before = form.ButtTray.indices();
        QMimeData data;
        data.setText(text);
        if (input.oleDrop(page, data, at) == forms::vbDropEffectNone)
            return 0;
        for (int b : form.ButtTray.indices())
            if (b > 0 && std::find(before.begin(), before.end(), b) == before.end())
                return b;
        return 0;
    }

    void keepBox(int lidx) { form.CloseBoxx[lidx].setValue(forms::vbUnchecked); }
};
