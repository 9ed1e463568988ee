/*
 * Drives the button that adds boxes with simulated mouse input and reads the outcome back from the
 * form. A secondary click switches the button between making empty boxes and making clones, a
 * primary or middle press makes a box, and the preview picture can be dragged into the box area
 * instead. What comes out depends on the mode, the current box and the point pressed, so the tests
 * set the current box before they click. The indices of the boxes sit in the chain in
 * BoxxArea[1].Tag, and a box just made is found as the last index there.
 */
#include "BoxxInputFixture.h"

#include "boxes/BoxxEvents.h"
#include "boxes/BoxxPlacement.h"
#include "core/TagChain.h"

using namespace boxes;

struct NewBoxxButtonTest : BoxxInputFixture {
    forms::PictureBox& button = form.NewBoxxBut;
    // The middle of the grid's right column, halfway down.
    QPointF rightCell() { return {button.Width() - 60, button.Height() / 2}; }
    // The middle column, below the grid's lower line.
    QPointF belowCell() { return {button.Width() / 2, NewBoxxButGridY2(form) + 30}; }
    int boxCount() { return int(core::ChainItems(form.BoxxArea[1].Tag).size()); }
};

TEST_F(NewBoxxButtonTest, TheSecondaryClickSwitchesModesOnlyForABoxThatCanBeCloned)
{
    ASSERT_TRUE(IsNewBoxxButEmptyMode(form));
    input.click(button, rightCell(), forms::vbRightButton);
    EXPECT_TRUE(IsNewBoxxButEmptyMode(form)) << "no current box: empty boxes only";
    EXPECT_EQ(boxCount(), 0) << "a secondary click makes no box";

    QTemporaryDir dir;
    box(600, 600, 3000, 4000, core::KindFolder, dir.path());
    input.click(button, rightCell(), forms::vbRightButton);
    EXPECT_FALSE(IsNewBoxxButEmptyMode(form));
    EXPECT_EQ(form.ppIconn.Picture(), form.BoxIcon[2].Picture());
    input.click(button, rightCell(), forms::vbRightButton);
    EXPECT_TRUE(IsNewBoxxButEmptyMode(form));

    // The two clicks before left the button on empty boxes, so a third brings the clone mode back.
    // Without it the check after the next box would pass even if that box changed nothing.
    input.click(button, rightCell(), forms::vbRightButton);
    ASSERT_FALSE(IsNewBoxxButEmptyMode(form));
    box(600, 600);
    EXPECT_TRUE(IsNewBoxxButEmptyMode(form)) << "an empty box made current turns the button to empty boxes";
    EXPECT_EQ(form.ppicong.Picture(), form.BoxIconC[1].Picture());
}

TEST_F(NewBoxxButtonTest, APressMakesAnEmptyBoxOrACloneBesideTheCurrentBox)
{
    QTemporaryDir dir;
    // The box starts at 300 and is 2400 high, so its lower edge is at 300 + 2400 = 2700, the top
    // expected of the box placed below it.
    const int first = box(600, 300, 3120, 2400, core::KindFolder, dir.path());
    input.click(button, belowCell());
    const int empty = core::LastTagIndex(form.BoxxArea[1].Tag);
    ASSERT_NE(empty, first);
    EXPECT_EQ(form.BoxxTitleText[empty].Tag, QStringLiteral("Empty Box"));
    EXPECT_EQ(rect(empty).topLeft(), QPointF(600, 2700)) << "below the current box";
    EXPECT_EQ(rect(empty).width(), 3120);
    EXPECT_EQ(core::CurrentBoxx(form), empty);

    // The empty box just made is the current one and cannot be cloned, so the folder box has to be
    // current again before the mode is switched.
    ActivateBoxx(form, first, false);
    input.click(button, rightCell(), forms::vbRightButton);
    input.click(button, rightCell(), forms::vbMiddleButton);
    const int clone = core::LastTagIndex(form.BoxxArea[1].Tag);
    EXPECT_EQ(form.BoxxTitleText[clone].Tag, dir.path());
    EXPECT_EQ(core::BoxxKindOf(form, clone), core::KindFolder);
}

TEST_F(NewBoxxButtonTest, ABoxChainOf512CharactersTakesOneMoreBoxAnd513None)
{
    for (const int length : {512, 513}) {
        SCOPED_TRACE(length);
        QString& chain = form.BoxxArea[1].Tag;
        chain = QStringLiteral(",");
        // The chain grows from 1 by two characters a turn and so has odd lengths: 511, then 513.
        // For 512 the truncation drops the last comma, and for 513 it cuts nothing.
        while (chain.size() < length)
            chain += QStringLiteral("9,");
        chain.truncate(length);
        const QString before = chain;
        if (length == 513)
            services.prompt.expect(QStringLiteral("'Minor Oopsey' error in  creating new boxx: Internal limit "
                                                  "exceeded."));
        input.click(button, rightCell());
        // The chain must stay as it was at 513 and must change at 512.
        EXPECT_EQ(chain == before, length == 513);
    }
}

TEST_F(NewBoxxButtonTest, ThePreviewFollowsTheGridAndDragsIntoABox)
{
    input.move(button, QPointF(NewBoxxButGridX1(form) / 2, NewBoxxButGridY1(form) / 2));
    EXPECT_TRUE(form.ppIconn.Visible());
    EXPECT_EQ(form.InfoCaption.Caption(),
              QStringLiteral("Press with primary button to add an empty box. The Box Section will expand as needed / "
                             "Drag and drop to create a Clone Box Button."));
    EXPECT_EQ(form.ppIconn.Left(), 0);
    EXPECT_EQ(form.ppIconn.Top(), 0);
    // The point lies exactly on the first vertical line but below the lower horizontal one, so
    // only the position down changes.
    input.move(button, QPointF(NewBoxxButGridX1(form), NewBoxxButGridY2(form) + 30));
    EXPECT_EQ(form.ppIconn.Left(), 0) << "on a grid line the preview keeps its place across";
    EXPECT_GT(form.ppIconn.Top(), 0);

    const QPointF on(form.ppIconn.Width() / 2, form.ppIconn.Height() / 2);
    input.press(form.ppIconn, on);
    input.move(form.ppIconn, on + QPointF(0, 45));
    ASSERT_TRUE(app.drag().dragging());
    EXPECT_EQ(form.ppIconn.DragIcon(), form.BoxIcon[1].Picture()) << "with no box, the drag shows an empty box";
    input.move(form.BoxxArea[1], QPointF(2505, 4995));
    EXPECT_EQ(form.InfoCaption.Caption(),
              QStringLiteral("Drop here to create a new \"%1\" box.").arg(form.BoxxTitleText[0].Tag));
    input.release(form.BoxxArea[1], QPointF(2505, 4995));
    ASSERT_EQ(boxCount(), 1);
    const int made = core::LastTagIndex(form.BoxxArea[1].Tag);
    EXPECT_EQ(form.BoxxTitleText[made].Tag, QStringLiteral("Empty Box"));
    EXPECT_EQ(form.Boxx[made].Width(), GetDefaultBoxxWidth(form));
}
