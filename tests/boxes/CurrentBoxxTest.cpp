/*
 * Checks how a box becomes the current one and how that shows. The tests compare the title's font
 * and colour, the index held in the Tag of NewBoxxBut, the chain of boxes in order of activation,
 * and the stacking in BoxxArea 1. Title and Tag can disagree: a dimmed box may still be the one
 * the Tag names.
 */
#include "BoxxFixture.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxCreation.h"
#include "core/BoxxModel.h"

using namespace boxes;

struct CurrentBoxxTest : BoxxFixture {
    // The boxes share one position and size, so they overlap. CreateBoxx leaves the new index in
    // NewBoxxIdx.
    int Make()
    {
        double l = 300, t = 300, w = 4000, h = 3600;
        CreateBoxx(form, l, t, w, h, core::KindEmpty, QStringLiteral("Empty Box"), true);
        SetCurrentBoxx(form, form.NewBoxxIdx);
        return form.NewBoxxIdx;
    }
    bool Active(int i) const
    {
        const forms::Label& title = form.BoxxTitleText[i];
        return title.font().Bold && title.ForeColor() == forms::SystemColor(forms::vbTitleBarText);
    }
    // Not just the opposite of Active: a bold title in the inactive colour satisfies neither, so a
    // half-changed title fails both checks.
    bool Inactive(int i) const
    {
        const forms::Label& title = form.BoxxTitleText[i];
        return !title.font().Bold && title.ForeColor() == forms::SystemColor(forms::vbInactiveCaptionText);
    }
    // Position in the layer's list, larger being further in front; a box not in the layer gives
    // the list's size.
    int Stacking(int i) const
    {
        const auto& layer = form.BoxxArea[1].layerChildren(forms::Layer::Windowed);
        return int(std::distance(layer.begin(), std::find(layer.begin(), layer.end(), form.Boxx.find(i))));
    }
};

TEST_F(CurrentBoxxTest, PressingOneBoxThenAnother)
{
    const int a = Make();
    const int b = Make();
    EXPECT_TRUE(Inactive(a));
    EXPECT_TRUE(Active(b));
    ActivateBoxx(form, a, false);
    ActivateBoxx(form, b, false);
    EXPECT_TRUE(Inactive(a));
    EXPECT_TRUE(Active(b));
    EXPECT_EQ(form.NewBoxxBut.Tag, QString::number(b));
    EXPECT_EQ(chain(), QStringLiteral(",1,2,"));
    ActivateBoxx(form, a, false);
    // Activation moves a box to the chain's end: ",1,2," becomes ",2,1,".
    EXPECT_EQ(chain(), QStringLiteral(",2,1,"));
    EXPECT_GT(Stacking(a), Stacking(b));
}

TEST_F(CurrentBoxxTest, PointingThroughABoxButtonLeavesTheBoxBehind)
{
    const int a = Make();
    const int b = Make();
    ActivateBoxx(form, a, true);
    EXPECT_TRUE(Active(a));
    EXPECT_TRUE(Inactive(b));
    // With true, a gets the title and the chain's end but is not raised.
    EXPECT_LT(Stacking(a), Stacking(b));
    EXPECT_EQ(chain(), QStringLiteral(",2,1,"));
}

TEST_F(CurrentBoxxTest, ActivatingAMissingBoxOnlyDimsTheCurrentOne)
{
    const int a = Make();
    ActivateBoxx(form, 9, false);
    EXPECT_TRUE(Inactive(a));
    EXPECT_EQ(form.NewBoxxBut.Tag, QString::number(a));
}

TEST_F(CurrentBoxxTest, TitleResetAndActiveStates)
{
    const int a = Make();
    BoxxTitleReset(form);
    EXPECT_TRUE(Inactive(a));
    EXPECT_EQ(form.NewBoxxBut.Tag, QStringLiteral("0"));
    ActivateBoxx(form, a, false);
    EXPECT_TRUE(Active(a));
    // Of the states tried only 1 gives active colours; the others dim the title and leave the Tag
    // alone.
    for (double state : {0.0, -1.0, 2.0}) {
        PlaceActiveColors(form, state, a);
        EXPECT_TRUE(Inactive(a)) << state;
        EXPECT_EQ(form.NewBoxxBut.Tag, QString::number(a));
    }
    PlaceActiveColors(form, 1, a);
    EXPECT_TRUE(Active(a));
}

TEST_F(CurrentBoxxTest, SetCurrentBoxxOnAHiddenPageStillSavesAndArms)
{
    const int a = Make();
    // Switched off first, so that finding it on proves SetCurrentBoxx armed it.
    form.TimerBC.setEnabled(false);
    form.Boxx[a].Move(0, 1200, 4000, 2500);
    SetCurrentBoxx(form, a);
    EXPECT_EQ(form.OldBoxxTop[a], 1200);
    EXPECT_EQ(form.OldBoxxHeight[a], 2500);
    EXPECT_TRUE(form.TimerBC.Enabled());
    EXPECT_TRUE(form.Boxx[a].Visible());
    EXPECT_TRUE(services.prompt.shown().isEmpty());
}

TEST_F(CurrentBoxxTest, RemovingTheCurrentBoxNamesTheLastActivatedOne)
{
    const int a = Make();
    const int b = Make();
    const int c = Make();
    ActivateBoxx(form, b, false);
    ActivateBoxx(form, c, false);
    ActivateBoxx(form, a, false);
    EXPECT_EQ(chain(), QStringLiteral(",2,3,1,"));
    RemoveBoxx(form, a);
    // Without box 1 the chain ends in 3, so the Tag names c, but removal does not light its title.
    EXPECT_EQ(form.NewBoxxBut.Tag, QString::number(c));
    EXPECT_TRUE(Inactive(c));
    RemoveBoxx(form, c);
    RemoveBoxx(form, b);
    EXPECT_EQ(form.NewBoxxBut.Tag, QStringLiteral("0"));
    EXPECT_FALSE(form.BoxxTop.Visible());
    EXPECT_EQ(form.BoxxTop.container(), static_cast<forms::Container*>(&form));
}
