#include "app/LayoutSession.h"

#include "boxes/Boxes.h"
#include "core/ButtonModel.h"
#include "window/Window.h"

#include <map>

namespace {

using forms::Px;

// A button whose name needs more than the window, made the user's way on
// the page shown.
struct LongName {
    const char* what;
    // Makes it and returns it.
    std::function<int(PageOfBoxes&)> make;
};

const std::vector<LongName> LongNames{
    {"a nickname typed into the nickname editor",
     [](PageOfBoxes& f) {
         core::BaseForm& form = f.s->form;
         const int web = ButtonNamed(form, u"Example Web Site");
         EXPECT_NE(web, 0);
         forms::Label& nickname = form.ButtNickname[web];
         const QPointF on(nickname.Width() / 4, nickname.Height() / 2);
         f.s->input.press(nickname, on);
         f.s->services.clock.advance(600);
         f.s->input.release(nickname, on);
         EXPECT_TRUE(form.EditNickname.isShowing());
         f.s->input.typeText(form.EditNickname, QString(256, u'n'));
         f.s->input.key(form.EditNickname, forms::vbKeyReturn);
         EXPECT_EQ(form.ButtNickname[web].Tag, QString(256, u'n'));
         return web;
     }},
    {"a web link the Caddie makes from a long address",
     [](PageOfBoxes& f) {
         core::BaseForm& form = f.s->form;
         const QString address =
             QStringLiteral("https://example.invalid/") + QString(380, u'a') + QStringLiteral("/end");
         f.s->services.clipboard.setForeign(address);
         f.s->services.clock.advance(300);
         f.s->input.move(form.SidePanelTray[f.page], f.s->bareButtonSection());
         EXPECT_TRUE(form.Icon2But.Visible());
         f.s->input.click(form.Floater, QPointF(Px(9), Px(9)));
         EXPECT_EQ(form.ButtFullname[form.NewBidx].Tag, address);
         // The word that the site could not be reached has been read.
         f.s->services.clock.advance(4000);
         return form.NewBidx;
     }},
    {"a file of a long name dropped from another program",
     [](PageOfBoxes& f) {
         const QString file =
             f.dir.filePath(QStringLiteral("Alpha/") + QString(200, u'r') + QStringLiteral("-minutes.txt"));
         QFile(file).open(QIODevice::WriteOnly);
         f.s->os.files.addRealTree(f.dir.path());
         QMimeData drop;
         drop.setUrls({QUrl::fromLocalFile(file)});
         f.s->input.oleDrop(f.s->form.SidePanelTray[f.page], drop, QPointF(Px(20), Px(20)));
         EXPECT_EQ(f.s->form.ButtFullname[f.s->form.NewBidx].Tag, file);
         return f.s->form.NewBidx;
     }},
};

// One row of a table on a window of its own: an error box it meets fails
// the row, and the next row still runs.
void Row(const std::string& what, const std::function<void()>& run)
{
    SCOPED_TRACE(what);
    try {
        run();
    } catch (const forms::UnexpectedPrompt& box) {
        ADD_FAILURE() << box.what();
    }
}

// The sample page of a first start in a 1067 x 768 window, one of its
// buttons given a long name by one of those ways, and a page "Other" added
// after it: the boxes are still where the sample page put them.
struct CrowdedPage : PageOfBoxes {
    // The width each box of the page was shown with, by its title.
    std::map<QString, double> widths;
    // The Button Section as wide as the sample page's buttons need, and the
    // button given the long name.
    double buttonsNeed = 0;
    int longButton = 0;

    explicit CrowdedPage(const LongName& name)
    {
        start(Screen);
        s->resizeWindow({1067, 768});
        page = core::GetCurrentPage(s->form);
        buttonsNeed = s->form.SidePanelTray_tray.Width();
        longButton = name.make(*this);
        EXPECT_GT(s->form.CompMaxW[page], s->form.ScaleWidth()) << "the page's buttons need more than the window";
        for (const QString& item : core::ChainItems(area().Tag))
            widths[s->form.BoxxTitleText[item.toInt()].Caption()] = s->form.Boxx[item.toInt()].Width();
        EXPECT_EQ(widths.size(), 2u);
        other = s->addPage(QStringLiteral("Other"));
    }
    // Every box of the page shown in sight, the boxes that were on the page
    // as wide as they were and the Available Actions boxes as wide as a box
    // a user can make (unless the user took their room by a divider drag),
    // and no error box met.
    void expectBoxesInSight(bool withTheirWidths = true)
    {
        core::BaseForm& form = s->form;
        s->expectBoxesInSight(core::GetCurrentPage(form));
        for (const QString& item : core::ChainItems(area().Tag)) {
            const double width = form.Boxx[item.toInt()].Width();
            const auto was = widths.find(form.BoxxTitleText[item.toInt()].Caption());
            if (withTheirWidths) {
                EXPECT_GE(width, was != widths.end() ? was->second : boxes::GetDefaultBoxxWidth(form))
                    << form.BoxxTitleText[item.toInt()].Caption().toStdString();
            }
        }
        for (const QString& box : s->services.prompt.shown())
            EXPECT_FALSE(box.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << box.toStdString();
    }
};

// A page whose buttons need more than the window, shown each way a page is
// shown: its boxes come into sight with their widths, the Button Section
// giving way, and no message box is met.
TEST(CrowdedPage, ItsBoxesStayInSightHoweverItIsShown)
{
    for (const LongName& name : LongNames)
        for (const WayToShow& way : WaysToShowAPage())
            Row(std::string(name.what) + ", " + way.what, [&] {
                CrowdedPage f(name);
                way.show(f);
                f.expectBoxesInSight(way.boxesKeepTheirWidth);
                f.s->close();
            });
}

// What a user does on such a page once it is shown.
struct Move {
    const char* what;
    std::function<void(CrowdedPage&)> make;
};

// The bare Button Section's Caddie in the pointer's place, at a point of it
// in sight.
void ExpectCaddieUnderPointer(Session& s, QPointF at)
{
    const forms::PictureBox& caddie = s.form.Floater;
    ASSERT_TRUE(caddie.Visible());
    ASSERT_EQ(caddie.container(), &s.form.SidePanelTray[core::GetCurrentPage(s.form)])
        << "the Caddie in " << caddie.container()->Name().toStdString();
    EXPECT_TRUE(QRectF(caddie.Left(), caddie.Top(), caddie.Width(), caddie.Height()).contains(at))
        << at.x() / Px() << "," << at.y() / Px() << " beside the Caddie at " << caddie.Left() / Px() << ","
        << caddie.Top() / Px();
}

// A click on the Caddie in the bare Button Section does what the InfoBar
// said it would, as the user sees it after: the Box Section hidden, or the
// boxes in sight with their widths and no more room than they need.
QString ClickWhereTheHintSays(CrowdedPage& f)
{
    core::BaseForm& form = f.s->form;
    const QPointF at = f.s->bareButtonSection();
    f.s->input.move(form.SidePanelTray[core::GetCurrentPage(form)], at);
    ExpectCaddieUnderPointer(*f.s, at);
    // Onto the picture of the background's action, beside what the Caddie
    // offers from the clipboard.
    const QPointF onPicture(form.MPsizer[1].Left() + Px(5), Px(5));
    f.s->input.move(form.Floater, onPicture);
    const QString hint = f.s->buttonSectionHint();
    SCOPED_TRACE(hint.toStdString());
    f.s->input.click(form.Floater, onPicture);
    const double edge = form.MPEdgeWidth * Px();
    if (hint == u"Click to hide the Box Section of the page") {
        EXPECT_LE(form.viewer.Width(), edge);
    } else if (hint == u"Click to tidy the Button Section, then tidy the Box Section of the page") {
        f.expectBoxesInSight();
        EXPECT_LE(form.viewer.Width() - edge - BoxesRight(form), Px()) << "room left over beside the boxes";
    } else {
        ADD_FAILURE() << "a hint the page was not expected to give";
    }
    return hint;
}

// The Button Section's down arrow clicked until it goes: its last button
// ends in sight, no button is scrolled out of sight below it.
void ExpectLastButtonScrolledIntoSight(CrowdedPage& f)
{
    core::BaseForm& form = f.s->form;
    const forms::PictureBox& page = form.SidePanelTray[f.page];
    ASSERT_TRUE(form.Bpanel_down.Visible()) << "nothing to scroll";
    for (int i = 0; i < 20 && form.Bpanel_down.Visible(); ++i)
        f.s->input.click(form.Bpanel_down);
    EXPECT_FALSE(form.Bpanel_down.Visible());
    double lowest = 0;
    for (const QString& item : core::ChainItems(page.Tag))
        if (const forms::PictureBox* button = form.ButtTray.find(item.toInt()); button && button->container() == &page)
            lowest = std::max(lowest, button->Top() + button->Height());
    const double viewport = form.SidePanelTray_tray.Height();
    EXPECT_LE(page.Top() + lowest, viewport);
    EXPECT_GT(page.Top() + lowest, viewport - Px(40)) << "scrolled past the last button";
}

const std::vector<Move> Moves{
    {"a secondary click on a button dropped on the page",
     [](CrowdedPage& f) {
         core::BaseForm& form = f.s->form;
         f.s->turnTo(f.page);
         QMimeData drop;
         drop.setUrls({QUrl::fromLocalFile(f.note())});
         f.s->input.oleDrop(form.SidePanelTray[f.page], drop, QPointF(Px(20), Px(20)));
         const int dropped = form.NewBidx;
         ASSERT_EQ(form.ButtFullname[dropped].Tag, f.note());
         const int before = core::ChainItems(f.area().Tag).size();
         f.s->input.click(form.ButtNickname[dropped], QPointF(Px(5), Px(5)), forms::vbRightButton);
         f.s->services.clock.advance(300);
         ASSERT_EQ(core::ChainItems(f.area().Tag).size(), before + 1) << "no Available Actions box";
         f.expectBoxesInSight();
     }},
    {"the page action box, then a restart",
     [](CrowdedPage& f) {
         core::BaseForm& form = f.s->form;
         f.s->turnTo(f.page);
         const int before = core::ChainItems(f.area().Tag).size();
         f.s->input.click(form.InfoCaption, QPointF(form.viewer.Left() / 2, form.InfoCaption.Height() / 2),
                          forms::vbRightButton);
         f.s->services.clock.advance(200);
         ASSERT_EQ(core::ChainItems(f.area().Tag).size(), before + 1) << "no page action box";
         ASSERT_TRUE(form.CompActionBoxx_Clon.exists(form.NewBoxxIdx));
         f.expectBoxesInSight();
         f.restart(CrowdedPage::Screen);
         ASSERT_EQ(core::GetCurrentPage(f.s->form), f.page);
         ASSERT_EQ(core::ChainItems(f.area().Tag).size(), before + 1);
         f.expectBoxesInSight();
     }},
    {"the Caddie in the bare Button Section, the pointer resting at its left, middle and right",
     [](CrowdedPage& f) {
         core::BaseForm& form = f.s->form;
         f.s->turnTo(f.page);
         const double y = f.s->bareButtonSection().y();
         ASSERT_GT(y, 0) << "no bare Button Section in sight";
         for (double x : {Px(3), form.SidePanelTray_tray.Width() / 2, form.SidePanelTray_tray.Width() - Px(10)}) {
             const QPointF at(x, y);
             f.s->input.move(form.SidePanelTray[f.page], at);
             ExpectCaddieUnderPointer(*f.s, at);
         }
         ClickWhereTheHintSays(f);
     }},
    {"each Button Section hint, clicked in turn",
     [](CrowdedPage& f) {
         f.s->turnTo(f.page);
         QStringList said;
         for (int click = 0; click < 4; ++click)
             said << ClickWhereTheHintSays(f);
         said.removeDuplicates();
         EXPECT_EQ(said.size(), 2) << "hints " << said.join(u'|').toStdString();
     }},
    {"the down arrow after the Button Section was dragged narrow and back",
     [](CrowdedPage& f) {
         core::BaseForm& form = f.s->form;
         f.s->resizeWindow({1067, 480});
         f.s->turnTo(f.page);
         const double by = form.viewer.Left();
         f.s->drag(form.viewer, {90, 3000}, {-by, 0});
         f.s->drag(form.viewer, {90, 3000}, {by - form.viewer.Left(), 0});
         ExpectLastButtonScrolledIntoSight(f);
     }},
    {"the down arrow after a tidy and a smaller window",
     [](CrowdedPage& f) {
         core::BaseForm& form = f.s->form;
         f.s->turnTo(f.page);
         f.s->input.dblClick(form.MPedge[1], QPointF(Px(4), 3000));
         ASSERT_EQ(form.MainPanel.Left(), 0);
         f.s->input.dblClick(form.MPedge[1], QPointF(Px(4), 3000));
         f.s->resizeWindow({900, 480});
         ExpectLastButtonScrolledIntoSight(f);
     }},
};

// On a page whose buttons need more than the window, once shown: each move
// of a user there keeps the boxes in sight with their widths and meets no
// message box; each click on the bare Button Section does what its hint
// said.
TEST(CrowdedPage, WhatAUserDoesThereKeepsItsBoxesInSight)
{
    for (const LongName& name : LongNames)
        for (const Move& move : Moves)
            Row(std::string(name.what) + ", " + move.what, [&] {
                CrowdedPage f(name);
                move.make(f);
                f.s->close();
            });
}

// The option that places the button of a program launched from a page on
// that page, and a program launched from the sample page's "note" button
// whose window bears a title longer than the window is wide.
const LongName LaunchedWithALongTitle{
    "a program launched from the page, its window titled at length", [](PageOfBoxes& f) {
        core::BaseForm& form = f.s->form;
        core::ConfigForm& config = form.ConfigForm;
        // Tall enough for bare room below the button it adds.
        f.s->resizeWindow({1067, 1000});
        f.s->services.prompt.expect(QStringLiteral("Always check the InfoBar"));
        f.s->input.click(form.BigButton);
        f.s->services.clock.advance(200);
        f.s->input.click(config.AddActive_ck);
        f.s->input.click(config.StuffBack);
        EXPECT_EQ(config.AddActive_ck.Value(), forms::vbChecked);
        QMimeData drop;
        drop.setUrls({QUrl::fromLocalFile(f.note())});
        f.s->input.oleDrop(form.SidePanelTray[f.page], drop, QPointF(Px(20), Px(20)));
        forms::PictureBox& icon = form.ButtIcon[form.NewBidx];
        f.s->input.click(icon, QPointF(icon.Width() / 2, icon.Height() / 2));
        f.s->os.windows.open(0x600002, QStringLiteral("Notes - ") + QString(300, u'w'));
        // The window shows before the InfoBar's word on the open is gone.
        f.s->services.clock.advance(300);
        f.s->services.clock.advance(4000);
        int launched = 0;
        for (const QString& item : core::ChainItems(form.SidePanelTray[f.page].Tag))
            if (core::IsActiveButton(form, item.toInt()))
                launched = item.toInt();
        EXPECT_NE(launched, 0) << "no button on the page for the program launched from it";
        return launched;
    }};

// The long-named button dragged by its icon onto the trash.
void ThrowOnTheTrash(CrowdedPage& f)
{
    core::BaseForm& form = f.s->form;
    forms::PictureBox& icon = form.ButtIcon[f.longButton];
    const QPointF middle(icon.Width() / 2, icon.Height() / 2);
    f.s->input.press(icon, middle);
    f.s->input.move(icon, middle + QPointF(0, 120));
    f.s->input.move(form.Recycletray);
    f.s->input.release(form.Recycletray);
    EXPECT_FALSE(form.ButtTray.exists(f.longButton));
}

// A click on the bare Button Section lays the page out for the buttons it
// holds when the click comes, though they changed since the InfoBar last
// spoke there: its nicknames whole in a Button Section no wider than they
// need, and the Box Section shown or hidden as the InfoBar then said.
TEST(CrowdedPage, AButtonSectionClickFitsTheButtonsThePageHoldsThen)
{
    struct Change {
        const char* what;
        const LongName& name;
        // On the page of the long name, else on the page added from it.
        bool onItsPage;
        // Changes the page's buttons and returns the width they need, 0
        // where their nicknames alone tell it.
        std::function<double(CrowdedPage&)> change;
    };
    const std::vector<Change> changes{
        {"a page added from it, then given one short button", LongNames[0], false,
         [](CrowdedPage& f) {
             const QString file = f.dir.filePath(QStringLiteral("Alpha/notes-from-the-planning-meeting.md"));
             QFile(file).open(QIODevice::WriteOnly);
             f.s->os.files.addRealTree(f.dir.path());
             QMimeData drop;
             drop.setUrls({QUrl::fromLocalFile(file)});
             f.s->input.oleDrop(f.s->form.SidePanelTray[f.other], drop, QPointF(Px(20), Px(20)));
             return 0.0;
         }},
        {"its long button thrown on the trash", LongNames[2], true,
         [](CrowdedPage& f) {
             ThrowOnTheTrash(f);
             return f.buttonsNeed;
         }},
        {"its window's title then shortened", LaunchedWithALongTitle, true,
         [](CrowdedPage& f) {
             f.s->os.windows.list.front().caption = QStringLiteral("Notes");
             f.s->services.clock.advance(300);
             EXPECT_EQ(f.s->form.ButtNickname[f.longButton].Tag, QStringLiteral("Notes"));
             return f.buttonsNeed;
         }},
    };
    for (const Change& change : changes)
        Row(std::string(change.name.what) + ", " + change.what, [&] {
            CrowdedPage f(change.name);
            core::BaseForm& form = f.s->form;
            if (change.onItsPage)
                f.s->turnTo(f.page);
            // The InfoBar speaks for the page as it was laid out.
            f.s->bareButtonSection();
            const QString before = f.s->buttonSectionHint();
            const double need = change.change(f);
            SCOPED_TRACE("said before the change: " + before.toStdString());
            ClickWhereTheHintSays(f);
            const int page = core::GetCurrentPage(form);
            for (const QString& item : core::ChainItems(form.SidePanelTray[page].Tag))
                if (const forms::Label* nickname = form.ButtNickname.find(item.toInt());
                    nickname && nickname->Visible() && !nickname->Tag.isEmpty()) {
                    EXPECT_EQ(nickname->Caption(), nickname->Tag);
                }
            if (need > 0) {
                EXPECT_NEAR(form.SidePanelTray_tray.Width(), need, form.MPEdgeWidth * Px());
            }
            f.s->close();
        });
}

} // namespace
