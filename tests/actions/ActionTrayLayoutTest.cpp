/*
 * Checks how the rows, fields, grooves and close box of the action boxes are placed when their
 * tray changes size. Width changes come either from a simulated drag of the box's right edge or
 * from setting the tray's width directly, and the two do not act alike for every kind: Stored
 * Action, page and Stored Section rows follow the tray, while Active Action and Box Section rows
 * follow only when the box itself changes width. Expected numbers are in twips, 15 to a pixel.
 * Cases that share a position remove their box before the next one is made.
 */
#include "boxes/BoxxInputFixture.h"

#include "actions/ActionBoxes.h"
#include "actions/ActionTrayLayout.h"
#include "actions/Actions.h"
#include "actions/ListUpkeep.h"
#include "boxes/BoxxCreation.h"

namespace {

// An action box's rows follow its width when a user drags its right edge.
struct ActionTrayLayout : BoxxInputFixture {
    // Drags the right edge of box i, halfway down, by dx twips.
    void widen(int i, double dx)
    {
        // The grip point lies 4 * 15 + 45 = 105 twips, 7 pixels, inside the right edge. It is
        // computed once, before the drag, so the growing width does not shift the later points.
        const forms::PictureBox& b = form.Boxx[i];
        const QPointF from(b.Width() - 4 * 15 - 45, b.Height() / 2);
        input.move(form.Boxx[i], from);
        input.press(form.Boxx[i], from);
        // The drag arrives in two moves, so a resize that added the full offset on each move would
        // overshoot dx.
        input.move(form.Boxx[i], from + QPointF(dx / 2, 0));
        input.move(form.Boxx[i], from + QPointF(dx, 0));
        input.release(form.Boxx[i], from + QPointF(dx, 0));
    }

    static std::vector<double> widths(std::initializer_list<const forms::Control*> rows)
    {
        std::vector<double> found;
        for (const forms::Control* row : rows)
            found.push_back(row->Width());
        return found;
    }

    double centredLeft(int i) const
    {
        // Measures against whatever tray holds the close box, so the same helper serves each kind
        // of action box.
        const forms::CheckBox& close = form.CloseBoxx[i];
        return close.container()->Width() / 2 - close.Width() / 2;
    }
};

TEST_F(ActionTrayLayout, StoredActionRowsAndFieldsFollowTheBoxWidth)
{
    const int i = box(600, 600, 4000, 5000, core::KindStoredAction, QStringLiteral("Stored Action"));
    widen(i, 900);
    const double tray = form.SABTray[i].Width();
    ASSERT_GT(tray, 3000);
    // Rows are 9 pixels, 135 twips, narrower than the tray. Hidden rows are held to this too, so
    // one that is shown later already fits.
    const double row = tray - 9 * 15;
    for (double w : widths({&form.SAB_Ope[i], &form.SAB_Cop[i], &form.SAB_Del[i], &form.SAB_Rem[i], &form.SAB_CopFT[i],
                            &form.SAB_New[i]}))
        EXPECT_EQ(w, row) << "hidden rows too";
    EXPECT_EQ(form.SAB_CopToDD[i].Width(), row - 4 * 15);
    EXPECT_EQ(form.SAB_NewDD[i].Width(), row - 4 * 15);
    EXPECT_EQ(form.CloseBoxx[i].Left(), centredLeft(i));
    EXPECT_EQ(form.CloseBoxx[i].Alignment(), 1) << "the caption left of its square";

    // Sets the tray alone, without a drag: 2370 - 135 = 2235 for a row, and 60 less, 2175, for a
    // field.
    form.SABTray[i].setWidth(2370);
    EXPECT_EQ(form.SAB_Pri[i].Width(), 2235);
    EXPECT_EQ(form.SAB_CopToDD[i].Width(), 2175);
}

TEST_F(ActionTrayLayout, PageAndStoredSectionRowsWidenAndTheirGroovesStayCentred)
{
    struct Case {
        const char* what;
        int kind;
        std::size_t lines;
    };
    for (const Case& c :
         {Case{"page", core::KindPageAction, 14}, Case{"Stored Section", core::KindMPStoredAction, 8}}) {
        SCOPED_TRACE(c.what);
        const int i = box(600, 600, 4000, 5800, c.kind, QStringLiteral("Empty Box"));
        forms::PictureBox& tray = form.CompActionBoxxTray[i];
        tray.setWidth(2385);
        // The margin here is 75 twips: 2385 - 75 = 2310.
        EXPECT_EQ(form.CompActionBoxx_StL[i].Width(), 2310);
        EXPECT_EQ(form.CompActionBoxx_Cle[i].Width(), 2310);
        EXPECT_EQ(form.CloseBoxx[i].Left(), centredLeft(i));
        const std::vector<forms::Line*> lines = actions::ABLines(form, i, c.kind);
        ASSERT_EQ(lines.size(), c.lines);
        for (const forms::Line* line : lines) {
            // Each groove line keeps a length of 2000 around the tray's middle: 2385 / 2 = 1192.5,
            // less and plus 1000 gives 192.5 and 2192.5.
            EXPECT_EQ(line->X1(), 192.5);
            EXPECT_EQ(line->X2(), 2192.5);
        }
        if (c.kind == core::KindPageAction)
            EXPECT_EQ(form.CompActionBoxx_Clon[i].Width(), 2310);
        else
            EXPECT_FALSE(form.CompActionBoxx_Clon.exists(i));

        // Changes the height only, to show that the resize leaves the widths as they were.
        tray.setHeight(tray.Height() + 600);
        EXPECT_EQ(form.CompActionBoxx_StL[i].Width(), 2310) << "a height alone changes no width";
        boxes::RemoveBoxx(form, i);
    }
}

TEST_F(ActionTrayLayout, ActiveAndBoxSectionRowsFollowOnlyAWidthChange)
{
    struct Case {
        const char* what;
        int kind;
        forms::PictureBox& (*tray)(core::BaseForm&, int);
        forms::Label& (*row)(core::BaseForm&, int);
    };
    // The lambdas capture nothing, so they convert to the plain function pointers of Case and let
    // one loop reach two different sets of control arrays.
    const Case cases[] = {
        {"Active Action", core::KindActiveAction,
         [](core::BaseForm& f, int i) -> forms::PictureBox& { return f.AABTray[i]; },
         [](core::BaseForm& f, int i) -> forms::Label& { return f.AAB_Clo[i]; }},
        {"Box Section", core::KindBoxxAreaAction,
         [](core::BaseForm& f, int i) -> forms::PictureBox& { return f.BABTray[i]; },
         [](core::BaseForm& f, int i) -> forms::Label& { return f.BAB_Rem[i]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int i = box(600, 600, 4000, 4000, c.kind, QStringLiteral("Empty Box"));
        widen(i, 900);
        const double tray = c.tray(form, i).Width();
        ASSERT_GT(tray, 3500);
        EXPECT_EQ(c.row(form, i).Width(), tray - 3 * 40);
        EXPECT_EQ(form.CloseBoxx[i].Left(), centredLeft(i));

        // The box drawn at this width: a tray resized without the box
        // changing width leaves the rows alone.
        c.tray(form, i).setWidth(tray - 600);
        // The expectation still uses the old tray width: a row that had followed the tray would be
        // 600 narrower.
        EXPECT_EQ(c.row(form, i).Width(), tray - 3 * 40);
        boxes::RemoveBoxx(form, i);
    }
}

TEST_F(ActionTrayLayout, ActiveActionLayoutsShrinkTheTray)
{
    struct Case {
        const char* what;
        void (*layout)(core::BaseForm&, int);
        bool keep;
        double deactivateTop;
        double closeTop;
        double trayHeight;
    };
    // In each layout the tray ends 405 twips below the top of the close box, as in 1350 + 405 =
    // 1755. Dropping the Remove row lifts the close box by 294, from 1350 to 1056.
    const Case cases[] = {
        {"full", nullptr, true, 726, 1350, 1755},
        {"without Remove", actions::HideAABRemove, true, 726, 1056, 1461},
        {"Deactivate only", actions::LayoutAABDeactivateOnly, false, 80, 410, 815},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int i = box(600, 600, 4000, 4000, core::KindActiveAction, QStringLiteral("Empty Box"));
        if (c.layout) {
            // Applied twice because a layout must set fixed positions rather than move things by a
            // step: a second lift of 294 would put the close box at 762 instead of 1056.
            c.layout(form, i);
            c.layout(form, i);
        }
        EXPECT_EQ(form.AAB_Alw[i].Visible(), c.keep);
        EXPECT_EQ(form.AAB_NAlw[i].Visible(), c.keep);
        EXPECT_TRUE(form.AAB_Clo[i].Visible());
        EXPECT_EQ(form.AAB_Rem[i].Visible(), !c.layout);
        EXPECT_EQ(form.AAB_Clo[i].Top(), c.deactivateTop);
        EXPECT_EQ(form.CloseBoxx[i].Top(), c.closeTop);
        EXPECT_EQ(form.AABTray[i].Height(), c.trayHeight);
        boxes::RemoveBoxx(form, i);
    }
}

TEST_F(ActionTrayLayout, TheCopyToFieldShowsTheFirstRememberedDestination)
{
    // This box is made while the list is still empty, so its field starts blank; the second box,
    // made after two destinations were added, takes the first of them and not the latest.
    const int empty = box(600, 600, 4000, 5000, core::KindStoredAction, QStringLiteral("Stored Action"));
    EXPECT_EQ(form.SAB_CopToDD[empty].Text(), QString());
    form.ListCopTo.AddItem(QStringLiteral("/backup"));
    form.ListCopTo.AddItem(QStringLiteral("/old"));
    const int remembered = box(600, 600, 4000, 5000, core::KindStoredAction, QStringLiteral("Stored Action"));
    EXPECT_EQ(form.SAB_CopToDD[remembered].Text(), QStringLiteral("/backup"));
}

} // namespace
