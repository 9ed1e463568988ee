#pragma once

#include "buttons/PressFixture.h"

#include "boxes/Boxes.h"
#include "core/BoxxModel.h"

#include "forms/DragManager.h"

#include <QTemporaryDir>

// The program's main window as a user sees it, its Box Section widened and
// its timers wired; a user handles its boxes through the input simulation.
struct BoxxInputFixture : PressFixture {
    BoxxInputFixture()
    {
        lifecycle::ConnectTimers(form);
        window::SetSPWidth(form, 1500);
        form.Show();
    }
    // A box of kind and root made current on the page shown, as a user's
    // new box is.
    int box(double left, double top, double width = 3000, double height = 4000, int kind = core::KindEmpty,
            const QString& root = QStringLiteral("Empty Box"))
    {
        boxes::CreateBoxx(form, left, top, width, height, kind, root, true);
        boxes::SetCurrentBoxx(form, form.NewBoxxIdx);
        return form.NewBoxxIdx;
    }

    // Docks the title strip on box i as the pointer does crossing its title bar.
    forms::PictureBox& strip(int i)
    {
        input.move(form.BoxxTitleTray[i], QPointF(600, 100));
        return form.BoxxTop;
    }

    // A point of the title strip, halfway down.
    QPointF stripAt(double x) { return {x, form.BoxxTop.Height() / 2}; }

    // Box i's place in the stacking order of its page, bottom first.
    int stacking(int i)
    {
        const auto& layer = form.Boxx[i].container()->layerChildren(forms::Layer::Windowed);
        return int(std::distance(layer.begin(), std::find(layer.begin(), layer.end(), form.Boxx.find(i))));
    }

    QRectF rect(int i)
    {
        const forms::PictureBox& b = form.Boxx[i];
        return {b.Left(), b.Top(), b.Width(), b.Height()};
    }
};
