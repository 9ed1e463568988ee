// Clocks, the refresh verbs, the activation lists and the CLIF button search.
#include "VerbFixture.h"

#include "engine/ActionLoop.h"
#include "pages/Pages.h"

#include <QLocale>

#include <algorithm>

namespace {

using engine::ActionLoop;

struct RefreshVerbs : VerbFixture {};

TEST_F(RefreshVerbs, ClocksWriteTimeAndDateIntoDateAndTimeButtonsOnly)
{
    // 14:07:09 becomes 2:07:09 with the locale's PM text, and 5 March 2026 is a Thursday, day 4 in
    // Qt. The expected strings are built from the system locale, so the test does not depend on
    // the language it runs in.
    services.clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    button(3, Fancy, QStringLiteral("Date & Time"), page(1));
    form.CalLabel.load(3);
    button(4, Fancy, QStringLiteral("Date & Time"), form.AllStoredTray);
    form.CalLabel.load(4);
    button(5, Stored, QStringLiteral("/data/a.txt"), page(1));

    ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("CLOCKS"));
    // A member removed meanwhile is passed over without a message.
    ActionLoop(form, page(1).Tag + QStringLiteral("99,"), QStringLiteral("CLOCKS"));

    const QLocale locale = QLocale::system();
    const QString time = QStringLiteral("2:07:09 ") + locale.pmText();
    const QString date = locale.dayName(4) + u' ' + locale.monthName(3) + QStringLiteral(" 5, 2026");
    EXPECT_EQ(form.ButtNickname[3].Tag, time); // on a page: the time alone
    EXPECT_EQ(form.ButtNickname[4].Tag, time + QStringLiteral("  ") + date);
    EXPECT_EQ(form.ButtFullname[3].Tag, date);
    EXPECT_EQ(form.CalLabel[3].Caption(), "5");
    EXPECT_EQ(form.ButtNickname[5].Tag, "b5");
    EXPECT_TRUE(services.prompt.shown().isEmpty());
}

TEST_F(RefreshVerbs, PageButtonsFollowTheirPageOrGoWithIt)
{
    // Buttons 6 and 10 both lead to page 2, but 10 has a tool tip, which marks a changed name that
    // must be kept; so 6 becomes Page 2 and 10 stays b10. Buttons 7 and 9 lead to page 9, which
    // does not exist, and are removed, the latter out of its strip.
    button(6, Page, QStringLiteral("2"), page(1));
    button(7, Page, QStringLiteral("9"), page(1));
    forms::PictureBox& members = strip(8, page(1), 900);
    button(9, Page, QStringLiteral("9"), members);
    button(10, Page, QStringLiteral("2"), page(1), 1500);
    form.ButtNickname[10].setToolTipText(QStringLiteral("renamed"));

    ActionLoop(form, page(1).Tag, QStringLiteral("REFRESHPAGEBUTTONS"));

    EXPECT_EQ(form.ButtNickname[6].Tag, "Page 2");
    EXPECT_EQ(form.ButtNickname[10].Tag, "b10");
    EXPECT_FALSE(exists(7));
    EXPECT_FALSE(exists(9));
    EXPECT_EQ(page(1).Tag, ",6,8,10,");
    EXPECT_TRUE(services.prompt.shown().isEmpty());
}

TEST_F(RefreshVerbs, BoxButtonsFollowTheirBoxOrGoWithIt)
{
    form.Boxx.load(4).Tag = QStringLiteral("1");
    form.BoxxTitleText.load(4).Tag = QStringLiteral("Running Programs");
    button(11, Box, QStringLiteral("4"), form.AllStoredTray);
    button(12, Box, QStringLiteral("30"), form.AllStoredTray);

    ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("REFRESHBOXXBUTTONS"));

    EXPECT_EQ(form.ButtNickname[11].Tag, "Running Programs");
    EXPECT_FALSE(exists(12));
    EXPECT_EQ(form.AllStoredTray.Tag, ",11,");
}

// The sweeps over every page pass by pages with nothing to do: what they act
// on must still be found wherever it lies.
TEST_F(RefreshVerbs, SweepsOverEveryPageFindWhatTheyActOnInStripsAndOnLaterPages)
{
    // Page 1 has page and box buttons only inside its strip, page 2 has nothing to act on, and the
    // actives lie on page 3. A sweep that judged a page by its direct buttons, or stopped at the
    // first idle page, would miss them.
    os.windows.open(101, QStringLiteral("Editor"));
    form.Runners.Refresh();
    addPage(3);
    button(2, Stored, QStringLiteral("/data/a.txt"), page(1));
    forms::PictureBox& pageStrip = strip(3, page(1), 900);
    button(4, Page, QStringLiteral("9"), pageStrip);
    button(5, Box, QStringLiteral("30"), pageStrip);
    button(6, Stored, QStringLiteral("/data/b.txt"), page(2));
    button(7, Active, QStringLiteral("202"), page(3));
    button(8, Active, QStringLiteral("101"), page(3), 900);
    forms::PictureBox& activeStrip = strip(9, page(3), 1500);
    button(10, Active, QStringLiteral("202"), activeStrip);
    button(11, Page, QStringLiteral("2"), form.AllStoredTray);

    // The order of the sweeps matters to the checks: button 5 points at a box that does not exist,
    // and has to outlive the page sweep to show that the box sweep is the one that removes it.
    pages::RefreshAllPageButtons(form);
    EXPECT_FALSE(exists(4)) << "a page button reached only through its strip";
    EXPECT_TRUE(exists(5)) << "box buttons are another sweep's";
    EXPECT_EQ(form.ButtNickname[11].Tag, "Page 2");
    pages::RefreshAllBoxxButtons(form);
    EXPECT_FALSE(exists(5));

    // Window 202 was never opened. Button 7 on the page goes because of it, while button 10 in the
    // strip names the same window and stays.
    pages::RemoveAllOldActiveSPButtons(form);
    EXPECT_FALSE(exists(7)) << "its window is gone";
    EXPECT_TRUE(exists(8)) << "its window runs";
    EXPECT_TRUE(exists(10)) << "strips are left to the refresh";
    EXPECT_EQ(page(1).Tag, ",2,3,");
    EXPECT_EQ(page(3).Tag, ",a8,9,");
    EXPECT_TRUE(services.prompt.shown().isEmpty());
}

// A page whose chain is broken is walked, so the fault is told and repaired
// as before, by either sweep.
TEST_F(RefreshVerbs, SweepsOverEveryPageStillReportABrokenChain)
{
    // Each sweep is paired with the verb its message must name. Page 2 holds just a stored button,
    // so neither sweep has work there; only the element x, which is no index, makes the walk
    // necessary. It ends with two prompts and the chain cut back to ,6,.
    const std::pair<QString, void (*)(core::BaseForm&)> sweeps[] = {
        {QStringLiteral("REFRESHPAGEBUTTONS"), pages::RefreshAllPageButtons},
        {QStringLiteral("REMOVEOLDACTIVES"), pages::RemoveAllOldActiveSPButtons}};
    for (const auto& [verb, sweep] : sweeps) {
        SCOPED_TRACE(verb.toStdString());
        button(6, Stored, QStringLiteral("/data/a.txt"), page(2));
        page(2).Tag = QStringLiteral(",6,x,");
        services.prompt.expect(QStringLiteral("error in ") + verb + QStringLiteral(" 13"));
        services.prompt.expect(QStringLiteral("troublesome button"));
        sweep(form);
        EXPECT_TRUE(services.prompt.allAnswered());
        EXPECT_EQ(page(2).Tag, ",6,");
        // Button 6 and the chain are taken away again, so the second sweep starts from the same
        // state as the first.
        form.ButtTray.unload(6);
        page(2).Tag.clear();
    }
}

TEST_F(RefreshVerbs, BordersMoveTheClockToTheLeftEdgeOnlyInTheMainPanel)
{
    // Two clocks start with their names at 300. The one in the stored tray moves to 0, while the
    // one on a page keeps its place.
    button(3, Fancy, QStringLiteral("Date & Time"), page(1));
    button(4, Fancy, QStringLiteral("Date & Time"), form.AllStoredTray);
    form.ButtTray[4].setWidth(2400);
    form.ButtNickname[3].setLeft(300);
    form.ButtNickname[4].setLeft(300);

    ActionLoop(form, page(1).Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));

    EXPECT_EQ(form.ButtNickname[3].Left(), 300);
    EXPECT_EQ(form.ButtNickname[4].Left(), 0);
    EXPECT_FALSE(form.butbord[1].Visible());
}

TEST_F(RefreshVerbs, BordersLayATextBlockNoteInsideItsButton)
{
    button(5, Fancy, QStringLiteral("Text Block"), page(1));
    forms::TextBox& note = form.ButtText.load(5);
    note.setContainer(form.ButtTray[5]);
    form.ButtTray[5].Move(0, 300, 3000, 900);
    ActionLoop(form, page(1).Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    // With 15 units to a pixel, the note starts 6 pixels in and 1 down and is 12 narrower and 10
    // shorter than its button. A button of 3000 x 900 would give a note of 2820 x 750.
    EXPECT_EQ(note.Left(), 6 * 15);
    EXPECT_EQ(note.Top(), 15);
    // The layout may also fit the button to its tray; the note follows it.
    EXPECT_EQ(note.Width(), form.ButtTray[5].Width() - 12 * 15);
    EXPECT_EQ(note.Height(), form.ButtTray[5].Height() - 10 * 15);
}

struct ActivationLists : VerbFixture {
    // A group on page 1 behind its page marker: a head, a stored file, a
    // stored web address, an active button, Fancy, page and box buttons, then
    // the next group's head and a stored file of that group.
    void group()
    {
        marker(19, 1);
        button(20, Fancy, QStringLiteral("Spacer"), page(1));
        button(21, Stored, QStringLiteral("/data/a.txt"), page(1));
        button(22, Stored, QStringLiteral("/web.htm"), page(1));
        form.ButtFullname[22].Tag = QStringLiteral("https://example.org");
        button(23, Active, QStringLiteral("101"), page(1));
        button(24, Fancy, QStringLiteral("Date & Time"), page(1));
        button(25, Page, QStringLiteral("2"), page(1));
        button(26, Box, QStringLiteral("4"), page(1));
        button(27, Fancy, QStringLiteral("Separator Line"), page(1));
        button(28, Stored, QStringLiteral("/data/b.txt"), page(1));
    }
};

TEST_F(ActivationLists, CreateAListsSortsOneGroupIntoThreeLists)
{
    group();
    // The 99 left in the list must vanish, as each list starts afresh. The walk passes the marker
    // and takes the group up to the Separator Line, which leaves out button 28. The clock, page
    // and box buttons fall into no list.
    form.AListStored = QStringLiteral(",99,");
    ActionLoop(form, page(1).Tag, QStringLiteral("CREATEALISTS"));
    EXPECT_EQ(form.AListStored, ",21,");
    EXPECT_EQ(form.AListURL, ",22,");
    EXPECT_EQ(form.AListActive, ",a23,");
}

TEST_F(ActivationLists, CreateAListsOfAStripTakesItsMembers)
{
    forms::PictureBox& members = strip(30, page(1));
    button(31, Stored, QStringLiteral("/data/c.txt"), members);
    button(32, Active, QStringLiteral("202"), members);
    // Here the chain belongs to a strip and holds no group head, so the members are taken from its
    // start to its end.
    ActionLoop(form, members.Tag, QStringLiteral("CREATEALISTS"));
    EXPECT_EQ(form.AListStored, ",31,");
    EXPECT_EQ(form.AListURL, "");
    EXPECT_EQ(form.AListActive, ",a32,");
}

TEST_F(ActivationLists, CreateAllAListPassesGroupHeads)
{
    button(40, Fancy, QStringLiteral("Editable Group Title"), form.AllActiveTray);
    button(41, Active, QStringLiteral("101"), form.AllActiveTray);
    button(42, Fancy, QStringLiteral("Separator Line"), form.AllActiveTray);
    button(43, Active, QStringLiteral("202"), form.AllActiveTray);
    form.AListStored = QStringLiteral(",7,");
    ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("CREATEALLALIST"));
    EXPECT_EQ(form.AListActive, ",a41,a43,");
    EXPECT_EQ(form.AListStored, ",7,"); // only the active list starts afresh
}

// The CLIF result box (kind 7) is box 5.
struct ButtonFind : VerbFixture {
    // InfoTray.Tag names the box that takes the results, and the verb fills the FileList element
    // under that same index.
    ButtonFind()
    {
        form.Boxx.load(5).Tag = QStringLiteral("7");
        // The result list has CLIF's kind column beside the names.
        form.FileList.load(5).ColumnHeaders().Add();
        form.InfoTray.Tag = QStringLiteral("5");
    }

    // The verb adds to the list and takes one chain at a time, so the list is cleared once and
    // then filled by four runs: pages 1 and 2, the active tray, the stored tray. The search text
    // is read from InfoText.
    void search(const QString& text)
    {
        form.FileList[5].ListItems().Clear();
        form.InfoText.setText(text);
        for (int p : {1, 2})
            ActionLoop(form, page(p).Tag, QStringLiteral("POPULATEBUTTONFIND"));
        ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("POPULATEBUTTONFIND"));
        ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("POPULATEBUTTONFIND"));
    }

    // The buttons listed, by the index their keys carry.
    std::vector<int> listed() const
    {
        std::vector<int> found;
        const auto& items = form.FileList[5].ListItems();
        for (int n = 1; n <= items.Count(); ++n) {
            // A key carries the index padded to a fixed width, because the item follows without a
            // separator. After an h the index takes five characters, so "h    3101" is button 3
            // with window 101; without it the index takes six, as in "     2/data/beta.txt".
            const QString key = items.item(n).Key();
            found.push_back((key.startsWith(u'h') ? key.mid(1, 5) : key.left(6)).trimmed().toInt());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    QString kindColumn(int entry) const { return form.FileList[5].ListItems().item(entry).SubItems(1); }
};

TEST_F(ButtonFind, ModesAndMatches)
{
    marker(1, 1);
    button(2, Stored, QStringLiteral("/data/beta.txt"), page(1));
    button(3, Active, QStringLiteral("101"), page(1)); // its window has a button in the ActiveStack
    button(4, Active, QStringLiteral("202"), page(1)); // its window has none
    button(5, Fancy, QStringLiteral("Separator Dots"), page(1));
    button(6, Stored, QStringLiteral("/web.htm"), page(1));
    form.ButtFullname[6].Tag = QStringLiteral("https://b.example");
    forms::PictureBox& members = strip(7, page(1));
    button(8, Stored, QStringLiteral("/data/in-strip"), members);
    marker(9, 2);
    button(10, Active, QStringLiteral("101"), form.AllActiveTray);
    button(11, Fancy, QStringLiteral("Editable Group Title"), form.AllActiveTray);
    button(12, Stored, QStringLiteral("/data/x"), form.AllStoredTray);
    form.ButtNickname[12].Tag = QStringLiteral("x12");

    // A pattern is matched from the start of the name, with case ignored: B? finds b10 as well as
    // b2, while [!b] does not find b2 through its second character. The # stands for a digit. The
    // prefixes p. and a. limit the search to page markers and to the active tray; x. is no such
    // prefix. Button 5 is a separator and is not listed, though its name starts with b.
    const struct {
        const char* text;
        std::vector<int> expected;
    } cases[] = {
        {"b", {2, 3, 6, 7, 8, 10, 11}},
        {"B?", {2, 3, 6, 7, 8, 10, 11}},
        {"b1#", {10, 11}},
        {"[!b]", {1, 9, 12}}, // page markers by their page names
        {"p.", {1, 9}},
        {"P.page 2", {9}},
        {"a.", {10, 11}},
        {"a.b10", {10}},
        {"x.b", {}},
        {"", {}},
        {"[b", {}}, // a malformed pattern matches nothing
    };
    for (const auto& c : cases) {
        search(QString::fromUtf8(c.text));
        EXPECT_EQ(listed(), c.expected) << c.text;
    }
}

TEST_F(ButtonFind, KindColumnAndItems)
{
    button(2, Stored, QStringLiteral("/data/beta.txt"), page(1));
    button(3, Active, QStringLiteral("101"), form.AllActiveTray);
    search(QStringLiteral("b"));
    const auto& items = form.FileList[5].ListItems();
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.item(1).Key(), "     2/data/beta.txt");
    EXPECT_EQ(items.item(1).Text(), "b2");
    EXPECT_EQ(kindColumn(1), "Stored");
    EXPECT_EQ(items.item(2).Key(), "h    3101");
    EXPECT_EQ(kindColumn(2), "Active");
    search(QStringLiteral("a.b"));
    EXPECT_EQ(kindColumn(1), ""); // the mode already says so
}

TEST_F(ButtonFind, WithoutAResultBoxNothingIsListed)
{
    button(2, Stored, QStringLiteral("/data/beta.txt"), page(1));
    // With no box named, the verb must return quietly: list element 0 stays empty and no message
    // comes up.
    form.InfoTray.Tag.clear();
    form.InfoText.setText(QStringLiteral("b"));
    ActionLoop(form, page(1).Tag, QStringLiteral("POPULATEBUTTONFIND"));
    EXPECT_EQ(form.FileList[0].ListItems().Count(), 0);
    EXPECT_TRUE(services.prompt.shown().isEmpty());
}

TEST_F(ButtonFind, StopsOnceMoreThanTwentyAreListed)
{
    // Page 1 alone has 25 matches. Listing ends with the entry that takes the count past 20, the
    // 21st, and the later runs of search add nothing, so button 30 in the stored tray is missing.
    for (int b = 1; b <= 25; ++b)
        button(b, Stored, QStringLiteral("/data/%1").arg(b), page(1), 300 * b);
    button(30, Stored, QStringLiteral("/data/30"), form.AllStoredTray);
    search(QStringLiteral("b"));
    EXPECT_EQ(form.FileList[5].ListItems().Count(), 21);
    EXPECT_EQ(listed().back(), 21);
}

} // namespace
