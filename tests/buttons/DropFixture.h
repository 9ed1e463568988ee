#pragma once

#include "PressFixture.h"

#include "forms/DragManager.h"

// Buttons dragged by the user inside the main window and dropped where
// buttons live.
struct DropFixture : PressFixture {
    // The window shown, its ActiveStack opened to 3000 twips.
    DropFixture() { showWithActiveStackOpen(); }

    // Presses button bidx at its face, moves far enough to start a drag and
    // releases over target at the point, in target's units.
    void drag(int bidx, forms::Control& target, QPointF at)
    {
        forms::Control& from = face(bidx);
        const QPointF down = facePoint(bidx);
        input.press(from, down);
        input.move(from, down + QPointF(0, 120));
        ASSERT_TRUE(app.drag().dragging());
        input.move(target, at);
        input.release(target, at);
        ASSERT_FALSE(app.drag().dragging());
    }

    // A control of the window dragged and dropped on target at the point, in
    // target's units.
    void dragControl(forms::Control& source, forms::Control& target, QPointF at)
    {
        source.Drag(forms::vbBeginDrag);
        input.move(target, at);
        input.release(target, at);
    }

    // The buttons directly in container, top first.
    std::vector<int> byTop(const forms::Container& container)
    {
        std::vector<int> found;
        for (int b : form.ButtTray.indices())
            if (b > 0 && form.ButtTray[b].container() == &container)
                found.push_back(b);
        std::sort(found.begin(), found.end(),
                  [&](int a, int b) { return form.ButtTray[a].Top() < form.ButtTray[b].Top(); });
        return found;
    }

    // Active members are chained with an "a" before their index.
    bool chained(const forms::Container& c, int bidx) const
    {
        return c.Tag.contains(QStringLiteral(",%1,").arg(bidx)) || c.Tag.contains(QStringLiteral(",a%1,").arg(bidx));
    }
};
