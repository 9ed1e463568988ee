/*
 * Checks the helpers that edit and read chains, the comma-framed button lists kept in a Tag: one
 * strikes a button out, the other passes the index in SortListNeg's Tag to a callback.
 */
#include "engine/ContainerChains.h"

#include "forms/FormsFixture.h"
#include "forms/PictureBox.h"
#include "forms/RuntimeError.h"

#include <gtest/gtest.h>

using forms::ControlArray;
using forms::PictureBox;

namespace {

struct Chains : FormsFixture {
    ControlArray<PictureBox> SidePanelTray{form, QStringLiteral("SidePanelTray")};
    ControlArray<PictureBox> ButtTray{form, QStringLiteral("ButtTray")};
    PictureBox& SortListNeg = form.create<PictureBox>(QStringLiteral("SortListNeg"), &form);

    Chains()
    {
        SidePanelTray.define(0, &form);
        ButtTray.define(0, &SidePanelTray.load(1));
        for (int i = 1; i <= 5; ++i)
            ButtTray.load(i);
    }
};

} // namespace

TEST(ContainerChains, RemoveWritesTheContainersTag)
{
    Chains c;
    PictureBox& tray = c.SidePanelTray[1];
    tray.Tag = ",3,a5,7,";
    engine::RemoveFromTagChain(tray.Tag, c.ButtTray[5]);
    EXPECT_EQ(tray.Tag, ",3,7,");
    // Button 5 was struck together with its a prefix; 4 is not in the chain, which has to stay as
    // it is.
    engine::RemoveFromTagChain(tray.Tag, c.ButtTray[4]);
    EXPECT_EQ(tray.Tag, ",3,7,");
}

TEST(ContainerChains, SortListNegMarkerIsAppendedOnlyWhenItExists)
{
    Chains c;
    QList<int> appended;
    const auto append = [&](int i) { appended.append(i); };
    // Only 4 is appended: 9 is not loaded, and "0" is refused although element 0 is defined.
    for (const char* tag : {"", "0", "9", "4"}) {
        c.SortListNeg.Tag = tag;
        engine::AddSortListNegToChain(c.SortListNeg, c.ButtTray, append);
    }
    EXPECT_EQ(appended, QList<int>{4});
}
