// Active buttons on the fake window list: the running-window tick makes,
// copies, refreshes and removes them.
#include "ButtonFixture.h"

#include "buttons/ActiveButtons.h"
#include "buttons/ButtonCopying.h"
#include "core/ButtonModel.h"
#include "core/DataDirectory.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "lifecycle/Lifecycle.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

using platform::WindowId;

// A data directory of its own: every change of the window list saves the data files.
struct OwnDataHome {
    QTemporaryDir home;
    OwnDataHome()
    {
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        QDir(home.path()).mkpath(QStringLiteral("Pendrowmack"));
    }
};

struct ActiveButtonsTest : OwnDataHome, ButtonFixture {
    platform::FakeDesktopWindows& desk = os.windows;

    void tick() { lifecycle::WatchRunningWindows(form); }

    // The members of a chain as indices, in chain order.
    static QList<int> members(const QString& chain)
    {
        QList<int> out;
        for (const QString& item : core::ChainItems(chain))
            out << item.toInt();
        return out;
    }

    // The active buttons anywhere that stand for window id.
    QList<int> buttonsOf(WindowId id) const
    {
        QList<int> out;
        for (int i : form.ButtTray.indices())
            if (i > 0 && core::IsActiveButton(form, i) && form.ButtIcon[i].Tag == platform::windowIdText(id))
                out << i;
        return out;
    }

    // The stack's buttons for window ids, topmost first.
    QList<WindowId> stackOrder() const
    {
        QList<std::pair<double, WindowId>> rows;
        for (int i : members(form.AllActiveTray.Tag))
            rows.append({form.ButtTray[i].Top(), form.ButtIcon[i].Tag.toUInt()});
        std::sort(rows.begin(), rows.end());
        QList<WindowId> out;
        for (const auto& row : rows)
            out << row.second;
        return out;
    }

    void launchFromPage(int cidx)
    {
        form.ConfigForm.AddActive_ck.setValue(forms::vbChecked);
        buttons::SetLaunchedFromPage(form, true, 0, cidx);
    }
};

TEST_F(ActiveButtonsTest, NewWindowsGetButtonsOnTopOfTheActiveStack)
{
    desk.open(101, QStringLiteral("Editor"));
    tick();
    ASSERT_EQ(buttonsOf(101).size(), 1);
    const int b = buttonsOf(101).front();
    EXPECT_EQ(form.ButtTray[b].container(), &form.AllActiveTray);
    EXPECT_EQ(form.ButtNickname[b].Tag, u"Editor");
    EXPECT_EQ(form.ButtFullname[b].Tag, u"Editor");
    EXPECT_EQ(form.AllActiveTray.Tag, QStringLiteral(",a%1,").arg(b));
    EXPECT_TRUE(QFile::exists(core::PMDirectory() + QStringLiteral("_PMbuttons.dat")));

    desk.open(102, QStringLiteral("Mail"));
    desk.open(103, QStringLiteral("Terminal"));
    tick();
    // Each new window is put on top in list order (topmost first), so of two
    // windows new at the same tick the lower one ends on top.
    EXPECT_EQ(stackOrder(), (QList<WindowId>{102, 103, 101}));
    // The chain follows the stack's order.
    QList<WindowId> chainOrder;
    for (int i : members(form.AllActiveTray.Tag))
        chainOrder << form.ButtIcon[i].Tag.toUInt();
    EXPECT_EQ(chainOrder, stackOrder());
}

TEST_F(ActiveButtonsTest, TheTickActsOnlyWhenTheWindowListChanged)
{
    desk.open(101, QStringLiteral("Editor"));
    tick();
    const QString fingerprint = form.TimerAA.Tag;
    EXPECT_FALSE(fingerprint.isEmpty());
    // A renamed button stays as it is while nothing changes on the desktop.
    form.ButtNickname[buttonsOf(101).front()].Tag = QStringLiteral("kept");
    tick();
    EXPECT_EQ(form.ButtNickname[buttonsOf(101).front()].Tag, u"kept");
    EXPECT_EQ(form.TimerAA.Tag, fingerprint);

    desk.list.front().caption = QStringLiteral("Editor - changes");
    tick();
    EXPECT_EQ(buttonsOf(101).size(), 1);
    EXPECT_EQ(form.ButtNickname[buttonsOf(101).front()].Tag, u"Editor - changes");
    EXPECT_NE(form.TimerAA.Tag, fingerprint);
}

// Ids whose sums agree to a 32-bit float's 7 digits are still other windows.
TEST_F(ActiveButtonsTest, WindowSetsWithEqualFloatSumsAreToldApart)
{
    ASSERT_EQ(float(100000001u), float(100000002u));
    desk.open(100000001u, QStringLiteral("First"));
    tick();
    desk.close(100000001u);
    desk.open(100000002u, QStringLiteral("Second"));
    tick();
    EXPECT_TRUE(buttonsOf(100000001u).isEmpty());
    EXPECT_EQ(buttonsOf(100000002u).size(), 1);
}

TEST_F(ActiveButtonsTest, LaunchFromAPageCopiesTheNewWindowFirstOnThatPage)
{
    forms::PictureBox& p3 = page(3, QStringLiteral("Work"));
    form.MaxPageCidx = 3;
    const int stored = button(5, core::ClassStored, QStringLiteral("/tmp/notes.txt"), p3);
    buttons::SetButtonType(form, stored);
    form.ButtTray[stored].setTop(40);
    core::AddtoButtonChain(form, stored);
    launchFromPage(3);

    desk.open(201, QStringLiteral("Viewer"));
    tick();
    const QList<int> copies = buttonsOf(201);
    ASSERT_EQ(copies.size(), 2);
    const int copy = form.ButtTray[copies[0]].container() == &p3 ? copies[0] : copies[1];
    ASSERT_EQ(form.ButtTray[copy].container(), &p3);
    EXPECT_LT(form.ButtTray[copy].Top(), form.ButtTray[stored].Top());
    EXPECT_GE(form.ButtTray[stored].Top(), form.ButtTray[copy].Top() + form.ButtTray[copy].Height());

    // The window closes: the page's buttons come back up, no empty band stays.
    const double first = form.ButtTray[copy].Top();
    desk.close(201);
    tick();
    EXPECT_TRUE(buttonsOf(201).isEmpty());
    EXPECT_EQ(form.ButtTray[stored].Top(), first);
}

// The tick renews the active buttons of the page shown, not only the stack's.
TEST_F(ActiveButtonsTest, TheShownPagesActiveButtonsFollowTheirWindows)
{
    forms::PictureBox& p2 = page(2, QStringLiteral("Work"));
    form.MaxPageCidx = 2;
    form.TopPageButText.Tag = QStringLiteral("2");
    launchFromPage(2);
    desk.open(301, QStringLiteral("Draft"));
    tick();
    const QList<int> copies = buttonsOf(301);
    ASSERT_EQ(copies.size(), 2);
    const int copy = form.ButtTray[copies[0]].container() == &p2 ? copies[0] : copies[1];
    ASSERT_EQ(form.ButtTray[copy].container(), &p2);

    desk.list.front().caption = QStringLiteral("Final");
    tick();
    for (int b : copies)
        EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("Final")) << b;
}

TEST_F(ActiveButtonsTest, LaunchCopyGoesToTheRightEndOfTheActivesStrip)
{
    forms::PictureBox& p3 = page(3, QStringLiteral("Work"));
    form.MaxPageCidx = 3;
    forms::PictureBox& members3 = strip(7, p3);
    members3.setWidth(2400);
    buttons::SetButtonType(form, 7);
    form.ButtNickname[7].Tag = QStringLiteral("Actives");
    core::AddtoButtonChain(form, 7);
    launchFromPage(3);

    desk.open(301, QStringLiteral("One"));
    tick();
    desk.open(302, QStringLiteral("Two"));
    tick();
    const QList<int> inStrip = members(members3.Tag);
    ASSERT_EQ(inStrip.size(), 2);
    EXPECT_EQ(form.ButtIcon[inStrip[0]].Tag, u"301");
    EXPECT_EQ(form.ButtIcon[inStrip[1]].Tag, u"302");
    EXPECT_LT(form.ButtTray[inStrip[0]].Left(), form.ButtTray[inStrip[1]].Left());
    EXPECT_EQ(members(p3.Tag), QList<int>{7});
}

TEST_F(ActiveButtonsTest, NoLaunchCopyWithoutTheOptionOrDuringStartUp)
{
    page(3, QStringLiteral("Work"));
    form.MaxPageCidx = 3;
    buttons::SetLaunchedFromPage(form, true, 0, 3);
    desk.open(401, QStringLiteral("A"));
    tick();
    EXPECT_EQ(buttonsOf(401).size(), 1);

    form.ConfigForm.AddActive_ck.setValue(forms::vbChecked);
    form.StartingUp = true;
    desk.open(402, QStringLiteral("B"));
    tick();
    EXPECT_EQ(buttonsOf(402).size(), 1);
}

TEST_F(ActiveButtonsTest, ClosingAWindowRemovesItsButtonsEverywhere)
{
    forms::PictureBox& p2 = page(2, QStringLiteral("Two"));
    forms::PictureBox& p3 = page(3, QStringLiteral("Three"));
    form.MaxPageCidx = 3;
    desk.open(501, QStringLiteral("Stays"));
    desk.open(502, QStringLiteral("Goes"));
    launchFromPage(2);
    tick();
    launchFromPage(3);
    desk.list.front().caption = QStringLiteral("Goes on");
    form.AllActiveTray_tray.Tag.clear(); // let the next run copy both windows again
    for (int i : buttonsOf(502))
        if (form.ButtTray[i].container() == &form.AllActiveTray)
            engine::RemoveButton(form, i, 1, false);
    tick();
    ASSERT_GE(buttonsOf(502).size(), 3);

    desk.close(502);
    tick();
    EXPECT_TRUE(buttonsOf(502).isEmpty());
    EXPECT_FALSE(buttonsOf(501).isEmpty());
    for (forms::PictureBox* tray : {&form.AllActiveTray, &p2, &p3})
        for (int i : members(tray->Tag))
            EXPECT_TRUE(form.ButtTray.exists(i)) << "chain keeps removed button " << i;
    // The button that stays closes the gap at the top of the stack.
    const int left = buttonsOf(501).front();
    EXPECT_EQ(form.ButtTray[left].Top(), 2 * 15);
}

TEST_F(ActiveButtonsTest, MiniatureShowsTheWindowRectangleAndTheForegroundMark)
{
    desk.open(601, QStringLiteral("Normal"), QRect(10, 20, 640, 480));
    desk.open(602, QStringLiteral("Full"), QRect(0, 0, 1024, 768));
    desk.list.front().maximised = true;
    desk.active = 602;
    tick();
    const int normal = buttonsOf(601).front();
    const int full = buttonsOf(602).front();
    EXPECT_EQ(form.ButtWin[normal].Tag, u"10,20,640,480");
    EXPECT_EQ(form.ButtWin[full].Tag, u"28,18,1024,768");
    EXPECT_EQ(form.ButtWin[normal].Left(), 10);
    EXPECT_EQ(form.ButtWin[normal].Width(), 640);
    EXPECT_EQ(form.ButtWinT[normal].Left(), form.ButtWin[normal].Left());
    EXPECT_EQ(form.ButtWinT[normal].Width(), form.ButtWin[normal].Width());
    EXPECT_EQ(form.ButtDT[normal].ScaleWidth(), 1024);
    EXPECT_EQ(form.ButtDT[normal].ScaleHeight(), 768);

    const forms::OleColor active = forms::SystemColor(forms::vbActiveTitleBar);
    const forms::OleColor inactive = forms::SystemColor(forms::vbInactiveTitleBar);
    EXPECT_EQ(form.ButtWinT[full].FillColor(), active);
    EXPECT_TRUE(form.ButtNickname[full].font().Bold);
    EXPECT_EQ(form.ButtWinT[normal].FillColor(), inactive);

    // Moving the normal window redraws its rectangle; the mark follows the focus.
    desk.list.back().frame = QRect(50, 60, 300, 200);
    desk.bringForward(601);
    tick();
    EXPECT_EQ(form.ButtWin[normal].Tag, u"50,60,300,200");
    EXPECT_EQ(form.ButtWinT[normal].FillColor(), active);
    EXPECT_EQ(form.ButtWinT[full].FillColor(), inactive);
    // The button that lost the mark gets its label colours back and, like
    // every active button's nickname, stays bold.
    EXPECT_NE(form.ButtNickname[full].BackColor(), active);
    EXPECT_TRUE(form.ButtNickname[full].font().Bold);
}

// A window title is text: an "&" in it is shown, never taken as a mnemonic.
TEST_F(ActiveButtonsTest, AnAmpersandInATitleShowsAsItself)
{
    desk.open(801, QStringLiteral("Eyes & Ears"));
    tick();
    const int b = buttonsOf(801).front();
    EXPECT_EQ(form.ButtNickname[b].shownText(), u"Eyes & Ears");
    EXPECT_EQ(form.ButtFullname[b].shownText(), u"Eyes & Ears");
}

TEST_F(ActiveButtonsTest, AWindowThatGivesNoInformationKeepsTheButtonsNames)
{
    desk.open(701, QStringLiteral("Named"));
    tick();
    const int b = buttonsOf(701).front();
    desk.infos.insert(701, platform::WindowInfo{701, QString(), QImage(), QImage()});
    buttons::SetActiveIconAndInfo(form, 701, b);
    EXPECT_EQ(form.ButtNickname[b].Tag, u"Named");
    EXPECT_EQ(form.ButtIcon[b].Tag, u"701");
    const QImage shown = form.ButtIcon[b].Image();
    const QColor blank = forms::toQColor(form.ButtIcon[b].BackColor());
    for (int y = 0; y < shown.height(); y += 4)
        for (int x = 0; x < shown.width(); x += 4)
            ASSERT_EQ(shown.pixelColor(x, y).rgb(), blank.rgb()) << x << "," << y;
}

// Every change of the window list refreshes every active button: its icon
// shows its window's picture of the moment, and an icon that already shows
// it is left as it is, not erased and drawn again.
TEST_F(ActiveButtonsTest, AnActiveButtonsIconShowsItsWindowsPictureOfTheMoment)
{
    const auto give = [&](QColor colour) {
        QImage big(platform::BigIconSize, platform::BigIconSize, QImage::Format_ARGB32);
        QImage small(platform::SmallIconSize, platform::SmallIconSize, QImage::Format_ARGB32);
        big.fill(colour);
        small.fill(colour);
        desk.infos.insert(901, platform::WindowInfo{901, QStringLiteral("Painter"), big, small});
    };
    WindowId other = 950;
    const auto changeTheList = [&] {
        desk.open(++other, QStringLiteral("Other"));
        tick();
    };
    desk.open(901, QStringLiteral("Painter"));
    give(Qt::red);
    tick();
    const int b = buttonsOf(901).front();
    forms::PictureBox& icon = form.ButtIcon[b];
    const double inside = 4 * form.app().env().screen->TwipsPerPixelX();
    ASSERT_EQ(forms::toQColor(icon.Point(inside, inside)), QColor(Qt::red));

    const quint64 drawn = icon.look();
    changeTheList();
    EXPECT_EQ(icon.look(), drawn) << "the same picture drawn again";
    EXPECT_EQ(forms::toQColor(icon.Point(inside, inside)), QColor(Qt::red));

    give(Qt::blue);
    changeTheList();
    EXPECT_EQ(forms::toQColor(icon.Point(inside, inside)), QColor(Qt::blue)) << "a new picture";

    icon.Cls();
    changeTheList();
    EXPECT_EQ(forms::toQColor(icon.Point(inside, inside)), QColor(Qt::blue)) << "erased by something else";
}

TEST_F(ActiveButtonsTest, AWindowThatIsHiddenLosesItsButtonLikeAClosedOne)
{
    desk.open(801, QStringLiteral("Tray app"));
    tick();
    ASSERT_EQ(buttonsOf(801).size(), 1);
    const platform::DesktopWindow hidden = desk.list.front();
    desk.list.clear();
    tick();
    EXPECT_TRUE(buttonsOf(801).isEmpty());
    desk.list.push_back(hidden);
    tick();
    EXPECT_EQ(buttonsOf(801).size(), 1);
}

TEST_F(ActiveButtonsTest, WithoutAWindowListTheInfoBarSaysSoOnce)
{
    desk.available = false;
    tick();
    EXPECT_TRUE(form.InfoCaption.Caption().contains(QStringLiteral("cannot be listed")));
    form.InfoCaption.setCaption(QString());
    tick();
    EXPECT_TRUE(form.InfoCaption.Caption().isEmpty());
    EXPECT_TRUE(members(form.AllActiveTray.Tag).isEmpty());
}

// The copy's upkeep removes it at once when its window has closed since the
// last tick (the list is fresh, the buttons not yet); nothing of the copy is
// touched after that.
TEST_F(ActiveButtonsTest, ACopyInAStripOfAWindowThatHasClosedIsRemovedAtOnce)
{
    forms::PictureBox& p3 = page(3, QStringLiteral("Work"));
    form.MaxPageCidx = 3;
    forms::PictureBox& members3 = strip(7, p3);
    members3.setWidth(2400);
    buttons::SetButtonType(form, 7);
    core::AddtoButtonChain(form, 7);
    desk.open(901, QStringLiteral("Gone soon"));
    tick();
    ASSERT_EQ(buttonsOf(901).size(), 1);
    const int source = buttonsOf(901).front();
    form.AllActiveTray.setVisible(true);
    desk.close(901);
    form.Runners.Refresh();

    buttons::CreateButtonFromButton(form, form.ButtTray[source], 300, 30, members3, false, false);
    EXPECT_TRUE(members(members3.Tag).isEmpty());
    EXPECT_EQ(buttonsOf(901), QList<int>{source});
    for (int i : form.ButtTray.indices())
        EXPECT_TRUE(i == 0 || i == 7 || i == source) << "left over button " << i;
}

} // namespace
