/*
 * Clicks buttons with the secondary mouse button and inspects the action boxes that open in the
 * Box Section: their kind, place, title, rows and listed entries. The fixture gives the trays and
 * the Box Section fixed positions, from which the expected coordinates are worked out. After each
 * click newBoxes() returns what was opened since its last call, so a test has to collect the boxes
 * of one click before it makes the next.
 */
#include "PressFixture.h"

#include "actions/ActionBoxFilling.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/DataDirectory.h"

#include <cmath>

namespace {

// A secondary-button release opens the "Available Actions" boxes of a button
// in the current page's Box Section.
struct ButtonActionBoxes : PressFixture {
    ButtonActionBoxes()
    {
        form.BoxxArea[1].Move(3000, 0, 9000, 8000);
        // The MainPanel beyond the Box Section, as the window lays it out.
        form.MainPanel.setLeft(form.viewer.Left() + 12000);
        // Three different offsets, none of them zero, so that leaving one out of the calculation
        // changes the expected top of a box.
        form.SidePanelTray[1].setTop(150);
        form.AllStoredTray.setTop(600);
        form.AllStoredTray_tray.setTop(1000);
    }

    // The boxes opened since the last call, oldest first.
    std::vector<int> newBoxes()
    {
        // Goes by index alone: anything above seen is new, and the highest index becomes the next
        // limit. This relies on indices() running upwards and on new boxes getting higher indices
        // than earlier ones.
        std::vector<int> fresh;
        for (int lidx : form.Boxx.indices())
            if (lidx > seen)
                fresh.push_back(lidx);
        if (!fresh.empty())
            seen = fresh.back();
        return fresh;
    }

    // Besides collecting the texts, expects each entry to be selected, as the boxes open with
    // their whole list marked. Items count from 1.
    QStringList entries(const forms::ListView& list) const
    {
        QStringList texts;
        for (int i = 1; i <= list.ListItems().Count(); ++i) {
            EXPECT_TRUE(list.ListItems().item(i).Selected());
            texts << list.ListItems().item(i).Text();
        }
        return texts;
    }

    // The highest index reported so far. Starting at 0 keeps index 0 out of the results.
    int seen = 0;
};

TEST_F(ButtonActionBoxes, OneBoxByClassAndKindBesideTheButton)
{
    // The icon tag that makes a stored button a web link; its address goes into ButtFullname.
    const QString web = core::PMDirectory() + QStringLiteral("_PM.htm");
    // boxKind also decides what is compared: for 2 the copy row and FileList, for 3 FolderList.
    // mark and copyCaption are therefore left empty for the active button.
    struct Case {
        const char* what;
        int cls;
        QString kind;
        bool stored;
        int boxKind;
        QString mark;
        QString copyCaption;
        QString title;
        double left;
        double top;
    };
    // On a page at Left 0, level with the button (tray Top + button Top +
    // 2 px); in the Stored Section flush right, lifted by the tray's viewport
    // less 10 px; snapped down to whole pixels.
    const auto snap = [](double v) { return std::floor(v / 15) * 15; };
    // 150 for the tray, 300 for the button and 30 for two pixels give 480.
    const double pageTop = 150 + 300 + 30;
    // The sum is 1780, which snaps down to 1770, or 118 pixels of 15 twips.
    const double storedTop = snap(600 + 300 + 30 + 1000 - 150);
    // 9000 - 3380 + 15 is 5635, which snaps down to 5625.
    const double right = snap(9000 - 3380 + 15);
    const Case cases[] = {
        {"file on a page", 0, "/data/a.txt", false, 2, "", "Copy Path and Filename Text", "No Stored Items Selected", 0,
         pageTop},
        {"file in the Stored Section", 0, "/data/a.txt", true, 2, "", "Copy Path and Filename Text",
         "No Stored Items Selected", right, storedTop},
        {"web link", 0, web, false, 2, "", "Copy URL Text", "1 URL", 0, pageTop},
        {"Separator Dots", 10, "Separator Dots", false, 2, "FancySAB", "Copy Path and Filename Text",
         "No Stored Items Selected", 0, pageTop},
        {"Text Block", 10, "Text Block", false, 2, "FancySAB", "Copy Text Block", "No Stored Items Selected", 0,
         pageTop},
        {"page button", 20, "2", true, 2, "PageButtonSAB", "Copy Path and Filename Text", "No Stored Items Selected",
         right, storedTop},
        {"active button", 1, "4242", false, 3, "", "", "No Active Items Selected", 0, pageTop},
    };
    // The window is opened and the runners refreshed before any click, so that the box of the
    // active button can list "Editor".
    os.windows.open(4242, QStringLiteral("Editor"));
    form.Runners.Refresh();
    int bidx = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Container& tray = c.stored ? static_cast<forms::Container&>(form.AllStoredTray) : form.SidePanelTray[1];
        const int b = button(++bidx, c.cls, c.kind, tray);
        if (c.kind == web)
            form.ButtFullname[b].Tag = QStringLiteral("http://example.org/x");

        click(b, 2);

        // A secondary click must not launch what the button stands for.
        EXPECT_TRUE(shell.calls.isEmpty());
        const std::vector<int> boxes = newBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        const int lidx = boxes.front();
        EXPECT_EQ(form.Boxx[lidx].Tag, QString::number(c.boxKind));
        EXPECT_TRUE(form.Boxx[lidx].Visible());
        EXPECT_EQ(form.Boxx[lidx].container(), &form.BoxxArea[1]);
        EXPECT_EQ(form.Boxx[lidx].Left(), c.left);
        EXPECT_EQ(form.Boxx[lidx].Top(), c.top);
        EXPECT_EQ(form.BoxxTitleText[lidx].Caption(), c.title);
        if (c.boxKind == 2) {
            EXPECT_EQ(form.SAB_CopPFT[lidx].Tag, c.mark);
            EXPECT_EQ(form.SAB_CopPFT[lidx].Caption(), c.copyCaption);
            EXPECT_EQ(entries(form.FileList[lidx]).size(), 1);
        } else {
            EXPECT_EQ(entries(form.FolderList[lidx]), QStringList{QStringLiteral("Editor")});
        }
    }
}

TEST_F(ButtonActionBoxes, ButtonVariantsShowOnlyWhatActsOnTheButton)
{
    const int page = button(10, 20, QStringLiteral("2"), form.SidePanelTray[1]);
    click(page, 2);
    const int lidx = newBoxes().front();
    EXPECT_FALSE(form.SAB_Ope[lidx].Visible() || form.SAB_Del[lidx].Visible() || form.SAB_CopPFT[lidx].Visible());
    // With the other rows hidden, Remove moves up to 30 and Close follows at 435, a step of 405.
    EXPECT_EQ(form.SAB_Rem[lidx].Top(), 30);
    EXPECT_EQ(form.CloseBoxx[lidx].Top(), 435);
    // The tray ends 12 pixels below the Close row.
    EXPECT_EQ(form.SABTray[lidx].Height(), 435 + form.CloseBoxx[lidx].Height() + 12 * 15);

    const int block = button(11, 10, QStringLiteral("Text Block"), form.SidePanelTray[1]);
    click(block, 2);
    const int text = newBoxes().front();
    EXPECT_EQ(form.SAB_CopPFT[text].Top(), 435);
    // The visible copy row takes 435, which pushes Close down by one more step: 435 + 405 = 840.
    EXPECT_EQ(form.CloseBoxx[text].Top(), 840);
    // The copy row serves only while the block's button is counted.
    EXPECT_TRUE(form.SAB_CopPFT[text].Visible());
    actions::SetSABCountCaptions(form, text, 0, 1);
    EXPECT_FALSE(form.SAB_CopPFT[text].Visible());
    actions::SetSABCountCaptions(form, text, 1, 1);
    EXPECT_TRUE(form.SAB_CopPFT[text].Visible());
}

TEST_F(ButtonActionBoxes, StripOpensItsOwnBoxThenOneForEachKindOfMember)
{
    os.windows.open(4242, QStringLiteral("Editor"));
    form.Runners.Refresh();
    forms::PictureBox& members = strip(30, form.SidePanelTray[1]);
    // On the strip, right of its members.
    const QPointF free(2700, 100);
    input.click(members, free, forms::vbRightButton);
    ASSERT_EQ(newBoxes().size(), 1u) << "an empty strip gets only its own box";

    button(31, 0, QStringLiteral("/s/one.txt"), members, 30);
    button(32, 0, QStringLiteral("https://example.org"), members, 700);
    button(33, 1, QStringLiteral("4242"), members, 1400);
    input.click(members, free, forms::vbRightButton);
    const std::vector<int> boxes = newBoxes();
    // The strip's own box comes first, then one each for stored items, web links and active items.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(form.SAB_CopPFT[boxes[0]].Tag, QStringLiteral("FancySAB"));
    EXPECT_EQ(entries(form.FileList[boxes[1]]), QStringList{QStringLiteral("b31")});
    EXPECT_EQ(form.SAB_Del[boxes[1]].Tag, QStringLiteral("Item"));
    EXPECT_EQ(form.SAB_CopPFT[boxes[2]].Caption(), QStringLiteral("Copy URL Text"));
    EXPECT_EQ(entries(form.FileList[boxes[2]]), QStringList{QStringLiteral("b32")});
    EXPECT_EQ(form.Boxx[boxes[3]].Tag, QStringLiteral("3"));
    EXPECT_EQ(entries(form.FolderList[boxes[3]]), QStringList{QStringLiteral("Editor")});
    // These lists belong to the form, so they must end empty, or members of this strip would stay
    // in them after its boxes are open.
    EXPECT_TRUE(form.AListStored.isEmpty() && form.AListURL.isEmpty() && form.AListActive.isEmpty());
}

TEST_F(ButtonActionBoxes, GroupHeadListsTheMembersDownToTheNextHead)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    button(20, 10, QStringLiteral("Spacer"), page, 0);
    button(21, 0, QStringLiteral("/g/a"), page, 500);
    button(22, 0, QStringLiteral("/g/b"), page, 1000);
    button(23, 10, QStringLiteral("Separator Line"), page, 1500);
    button(24, 0, QStringLiteral("/g/c"), page, 2000);
    click(20, 2);
    const std::vector<int> boxes = newBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    // The list stops at the Separator Line, so button 24 beneath it is missing. The extra
    // parentheses keep the macro from splitting the braces at their comma.
    EXPECT_EQ(entries(form.FileList[boxes[1]]), (QStringList{QStringLiteral("b21"), QStringLiteral("b22")}));
    EXPECT_EQ(form.SAB_Del[boxes[1]].Caption(), QStringLiteral("Delete File(s) && Remove Button(s)"));
}

TEST_F(ButtonActionBoxes, ActiveStackButtonBoxHasNoRemoveRow)
{
    const int b = activeButton(4242, QStringLiteral("Editor"));
    click(b, 2);
    const int lidx = newBoxes().front();
    // The box carries this mark when it is opened from the ActiveStack.
    EXPECT_EQ(form.CloseBoxx[lidx].Tag, QStringLiteral("MP"));
    EXPECT_FALSE(form.AAB_Rem[lidx].Visible());
}

TEST_F(ButtonActionBoxes, BoxLowInTheSectionIsLiftedToItsBottom)
{
    form.SidePanelTray[1].setTop(0);
    // Level with its button the box would start at 7000 + 30 = 7030, too low to fit in the
    // section's height of 8000.
    const int b = button(50, 0, QStringLiteral("/data/a.txt"), form.SidePanelTray[1], 7000);
    click(b, 2);
    const int lidx = newBoxes().front();
    const forms::PictureBox& boxx = form.Boxx[lidx];
    EXPECT_EQ(boxx.Top() + boxx.Height(), form.BoxxArea[1].Height());

    // In a Box Section lower than the box its title bar stays in reach.
    form.BoxxArea[1].setHeight(boxx.Height() - 600);
    // The section is now 600 lower than the box, so aligning the bottoms would give a top of -600;
    // it is held at 0 instead.
    click(b, 2);
    EXPECT_EQ(form.Boxx[newBoxes().front()].Top(), 0);
}

} // namespace
