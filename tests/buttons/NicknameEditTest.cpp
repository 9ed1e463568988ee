/*
 * Holds a button's nickname down on a hand-driven clock and checks that the shared text box
 * form.EditNickname opens over the button's tray. Typed text is stored in the nickname label's Tag
 * on Enter and dropped on Esc, and either key puts the editor away. The hold fires while the clock
 * is advanced, so press, advance and release must come in that order. What the press itself did is
 * read from shell.calls, os.windows.requests and services.prompt, which tell an item being opened
 * from a name being edited.
 */
#include "PressFixture.h"

#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "engine/Engine.h"

#include "forms/CheckBox.h"

namespace {

using Fake = platform::FakeDesktopWindows;

// A user presses a button's nickname and holds it while the manual clock runs;
// the editor that opens takes typed keys.
struct NicknameEdit : PressFixture {
    // The base fixture is built first, so form exists by now, and each test starts with it shown.
    NicknameEdit() { form.Show(); }

    forms::TextBox& editor() { return form.EditNickname; }
    forms::Label& nick(int bidx) { return form.ButtNickname[bidx]; }
    // Stays in the left half of the name, away from the right half where the refresh icon can come
    // up. A label 2000 wide is pressed at x = 500.
    QPointF onNick(int bidx) { return {nick(bidx).Width() / 4, nick(bidx).Height() / 2}; }

    // Press on the name, hold still for ms, release.
    void hold(int bidx, qint64 ms)
    {
        // The clock moves between press and release, so a hold that falls due within ms fires
        // while the button is still down. Advancing after the release would make this an ordinary
        // click.
        input.press(nick(bidx), onNick(bidx));
        services.clock.advance(ms);
        input.release(nick(bidx), onNick(bidx));
    }
    void rename(int bidx, const QString& text)
    {
        // 600 ms is enough to open the editor, so this suits buttons that allow renaming. The old
        // name is fully selected then, and the typed text replaces it without being cleared first.
        hold(bidx, 600);
        input.typeText(editor(), text);
        input.key(editor(), forms::vbKeyReturn);
    }
    // An ActiveStack button, the stack opened to show it.
    int shownActive(platform::WindowId id, const QString& caption)
    {
        // The button has to exist before the stack is fitted, or the fit would be done without it.
        const int b = activeButton(id, caption);
        window::FitActiveStack(form);
        return b;
    }
    // A file button in the Stored Section whose long name is shown cut.
    int longNamed(int bidx, double top = 300)
    {
        // Buttons made here share one path, so shell.calls tells that one of them was pressed but
        // not which. Pass another top, such as 900 beside the default 300, to keep two apart on
        // the tray.
        button(bidx, 0, QStringLiteral("/data/report.odt"), form.AllStoredTray, top);
        buttons::SetButtonNickname(form, bidx, LongName);
        return bidx;
    }
    // Has to stay too long for a label in the Stored Section. A name that fits would not tell the
    // whole text from the cut caption, and the hold test asserts that the two differ.
    const QString LongName =
        QStringLiteral("Quarterly report for the northern region, second half, with every appendix and table.odt");
};

TEST_F(NicknameEdit, PressOnTheNameActsAsAPressOnTheButton)
{
    const int b = button(10, 0, core::PMDirectory() + QStringLiteral("_PM.htm"), form.SidePanelTray[1]);
    // For this kind of button the address that is opened comes from the full-name label's Tag, not
    // from the _PM.htm path given as its kind.
    form.ButtFullname[b].Tag = QStringLiteral("https://example.org/news");
    input.click(nick(b), onNick(b));
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("web https://example.org/news")});
    EXPECT_FALSE(editor().Visible());
}

// The two cases lie on either side of the limit. After 500 ms nothing has opened and the release
// presses the button; after 600 ms the editor is up before the release, which then must not press.
TEST_F(NicknameEdit, HoldOf600MillisecondsOpensTheEditorOnTheWholeName)
{
    struct Case {
        const char* what;
        qint64 ms;
        bool opens;
    };
    const Case cases[] = {{"released after 500 ms", 500, false}, {"held 600 ms", 600, true}};
    int bidx = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell.calls.clear();
        const int b = longNamed(++bidx);
        ASSERT_NE(nick(b).Caption(), LongName) << "the name is shown cut";
        // Read before the press, because a pressed button is drawn with its label shifted. The
        // editor's expected place below is worked out from this resting position.
        const double restLeft = nick(b).Left();
        const double restTop = nick(b).Top();
        input.press(nick(b), onNick(b));
        services.clock.advance(c.ms);
        EXPECT_EQ(editor().Visible(), c.opens);
        if (c.opens) {
            EXPECT_EQ(editor().container(), &form.ButtTray[b]);
            EXPECT_EQ(editor().Text(), LongName);
            EXPECT_EQ(editor().SelStart(), 0);
            EXPECT_EQ(editor().SelLength(), LongName.size());
            EXPECT_EQ(editor().Top(), restTop - 30);
            // Adds up to 15 left of the resting name: a label resting at 600 puts the editor at
            // 585.
            EXPECT_EQ(editor().Left(), restLeft + 15 - 30);
            EXPECT_GT(editor().Height(), 0);
            EXPECT_FALSE(nick(b).Visible());
            EXPECT_EQ(nick(b).Left(), restLeft) << "drawn raised again";
            EXPECT_EQ(form.HoldFired, 1);
        }
        input.release(nick(b), onNick(b));
        // Exactly one of the two may happen. Without an editor the release must have opened the
        // item, and with an editor the list must still be empty.
        EXPECT_EQ(shell.calls.isEmpty(), c.opens);
        // Holds for both cases: the release ends the timing whether or not the hold had fired.
        EXPECT_FALSE(form.TimerBut.Enabled());
        if (c.opens)
            input.key(editor(), forms::vbKeyEscape);
    }
}

TEST_F(NicknameEdit, GroupTitleEditorSitsHigher)
{
    const int b = button(30, 10, QStringLiteral("Editable Group Title"), form.SidePanelTray[1]);
    const double restTop = nick(b).Top();
    input.press(nick(b), onNick(b));
    services.clock.advance(600);
    // 7 * 15 = 105 above the resting name, against 30 for the file buttons in the test before. The
    // button is still down here, as the place is settled when the hold fires.
    EXPECT_EQ(editor().Top(), restTop - 7 * 15);
}

TEST_F(NicknameEdit, EnterKeepsTheTypedNameEscDropsIt)
{
    const int b = longNamed(40);
    rename(b, QStringLiteral("Reports"));
    // Tag is the stored name and Caption the text on show. They agree here because "Reports" is
    // short enough not to be cut.
    EXPECT_EQ(nick(b).Tag, QStringLiteral("Reports"));
    EXPECT_EQ(nick(b).Caption(), QStringLiteral("Reports"));
    EXPECT_TRUE(nick(b).Visible());
    EXPECT_FALSE(editor().Visible());
    // A finished edit moves the editor out of the button's tray, so the tray no longer holds it if
    // the button is removed later.
    EXPECT_EQ(editor().container(), &form.BoxxArea[0]);
    // "0" is the resting value after an edit. The test of the Actives strip expects the same after
    // Cancel, so each way out of the editor has to restore it.
    EXPECT_EQ(form.TimerBut.Tag, QStringLiteral("0"));

    // A second edit of the same button. The typed text reaches the InfoBar at once, while the Tag
    // waits for Enter, so Esc has nothing to undo there.
    hold(b, 600);
    input.typeText(editor(), QStringLiteral("Other"));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Other")) << "what is typed shows on the InfoBar";
    input.key(editor(), forms::vbKeyEscape);
    EXPECT_EQ(nick(b).Tag, QStringLiteral("Reports"));
    EXPECT_TRUE(nick(b).Visible());
    EXPECT_FALSE(editor().Visible());

    // Enter on the unchanged text keeps the whole name, not the cut one.
    const int c = longNamed(41, 900);
    hold(c, 600);
    input.key(editor(), forms::vbKeyReturn);
    // Taking the text from the caption instead of the editor would lose the end of the name for
    // good.
    EXPECT_EQ(nick(c).Tag, LongName);
}

// A click and, at once, a press held on the name: the held press comes as
// the second press of a double click and still opens the editor. The click
// acts; the hold does not.
TEST_F(NicknameEdit, AHoldRightAfterAClickRenames)
{
    const int b = longNamed(45);
    input.click(nick(b), onNick(b));
    ASSERT_EQ(shell.calls.size(), 1);
    // No time passes after the click, so this press belongs to the same double click. The clock is
    // advanced before the release to turn it into a hold.
    input.secondPress(nick(b), onNick(b));
    services.clock.advance(600);
    EXPECT_TRUE(editor().Visible());
    input.release(nick(b), onNick(b));
    // Still the one call made by the click; a second would mean that the release after the hold
    // had pressed the button too.
    EXPECT_EQ(shell.calls.size(), 1);
    input.typeText(editor(), QStringLiteral("Morning paper"));
    input.key(editor(), forms::vbKeyReturn);
    EXPECT_EQ(nick(b).Tag, QStringLiteral("Morning paper"));
}

TEST_F(NicknameEdit, ASecondHoldMovesTheEditorAndAShortPressLeavesTheNames)
{
    const int a = longNamed(50);
    const int b = longNamed(51, 900);
    hold(a, 600);
    // The first edit is still open, with neither Enter nor Esc given. There is one editor for the
    // form, so it has to leave button a, whose name must show again, and move into the tray of b.
    hold(b, 600);
    EXPECT_TRUE(nick(a).Visible());
    EXPECT_FALSE(nick(b).Visible());
    EXPECT_EQ(editor().container(), &form.ButtTray[b]);

    input.key(editor(), forms::vbKeyEscape);
    input.click(nick(a), onNick(a));
    EXPECT_TRUE(nick(a).Visible());
    EXPECT_TRUE(nick(b).Visible());
    // The list is not cleared in this test, so a single entry also proves that neither hold opened
    // the item.
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open /data/report.odt")});
}

// While a Button Strip's name is edited, a click on one of its members opens
// nothing; a member of another strip still opens.
TEST_F(NicknameEdit, AMemberOfAStripWhoseNameIsEditedIsNotPressed)
{
    forms::PictureBox& members = strip(60, form.SidePanelTray[1]);
    const int m = button(61, 0, QStringLiteral("/data/report.odt"), members, 300);
    forms::PictureBox& others = strip(62, form.SidePanelTray[1], 2000);
    const int o = button(63, 0, QStringLiteral("/data/other.odt"), others, 300);
    // The strip's name has to be on show before it can be held, so the pointer goes over the
    // strip's tray first.
    input.move(form.ButtTray[60], QPointF(100, 60));
    ASSERT_TRUE(nick(60).Visible());
    hold(60, 600);
    ASSERT_TRUE(editor().Visible());
    ASSERT_EQ(editor().container(), &form.ButtTray[60]);
    click(m);
    EXPECT_TRUE(shell.calls.isEmpty()) << shell.calls.join(u',').toStdString();
    EXPECT_TRUE(editor().Visible());
    click(o);
    // The two members have different paths and the list is not cleared, so this also confirms that
    // the click on m never opened report.odt, not even late.
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open /data/other.odt")});
}

TEST_F(NicknameEdit, RenamedNamesOfButtonsThatFollowTheirSourceAreMarked)
{
    // Needed for the active button at the end, whose hold would otherwise count as a plain press.
    // The cases in the table are not active buttons.
    form.ConfigForm.RenameAct_ck.setValue(forms::vbChecked);
    struct Case {
        const char* what;
        int cls;
        QString kind;
        bool marked;
    };
    const Case cases[] = {
        {"stored file", 0, "/data/a.txt", false},
        {"Fancy Button", 10, "Editable Group Title", false},
        {"page button", 20, "2", true},
        {"box-clone button", 25, "*.txt", true},
    };
    int bidx = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int b = button(++bidx, c.cls, c.kind, form.AllStoredTray);
        form.ButtFullname[b].Tag = QStringLiteral("/data/source");
        rename(b, QStringLiteral("Mine"));
        EXPECT_EQ(nick(b).Tag, QStringLiteral("Mine"));
        // The mark is the source's name, copied from the full-name label into the nickname's
        // ToolTipText. Classes 20 and 25 get "/data/source"; classes 0 and 10 keep an empty
        // tooltip.
        EXPECT_EQ(nick(b).ToolTipText(), c.marked ? QStringLiteral("/data/source") : QString());
        // Removed before the next case, since they are all created at the same default place on
        // the tray.
        engine::RemoveButton(form, b, 1, false);
    }
    const int active = shownActive(4242, QStringLiteral("Editor"));
    rename(active, QStringLiteral("My editor"));
    EXPECT_EQ(nick(active).Tag, QStringLiteral("My editor"));
    EXPECT_TRUE(core::IsRenamedActiveButton(form, active));
}

TEST_F(NicknameEdit, ActiveButtonIsOnlyPressedUnlessItsRenamingIsAllowed)
{
    form.ConfigForm.RenameAct_ck.setValue(forms::vbUnchecked);
    const int b = shownActive(4242, QStringLiteral("Editor"));
    // Opened after 4242, so that the window of the button is covered and a press has something to
    // bring forward.
    os.windows.open(4343, QStringLiteral("Covering"));
    hold(b, 600);
    EXPECT_FALSE(editor().Visible());
    ASSERT_FALSE(os.windows.requests.empty());
    EXPECT_EQ(os.windows.requests.back(), (Fake::Request{Fake::Action::BringForward, 4242}));

    form.ConfigForm.RenameAct_ck.setValue(forms::vbChecked);
    // Drops the request of the first hold, so that the empty list below speaks for the second one
    // alone.
    os.windows.requests.clear();
    hold(b, 600);
    EXPECT_TRUE(editor().Visible());
    EXPECT_TRUE(os.windows.requests.empty());
}

// Renaming the Button Strip "Actives" on a page asks first while new active
// buttons go into it; Cancel keeps the name.
TEST_F(NicknameEdit, RenamingTheActivesStripAsksFirst)
{
    // The question needs three things together: the option on, the strip on a page, and the name
    // "Actives". The last two rows each take one away and expect no question, so their answer of 0
    // goes unused.
    struct Case {
        const char* what;
        bool option;
        bool onPage;
        int answer;
        bool asked;
        QString name;
    };
    const Case cases[] = {
        {"on a page, Cancel", true, true, forms::vbCancel, true, "Actives"},
        {"on a page, OK", true, true, forms::vbOK, true, "Tools"},
        {"option off", false, true, 0, false, "Tools"},
        {"in the Stored Section", true, false, 0, false, "Tools"},
    };
    int bidx = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.ConfigForm.AddActive_ck.setValue(c.option ? forms::vbChecked : forms::vbUnchecked);
        // The cast gives both arms of the conditional the type forms::Container, so that the
        // result can be bound as a reference.
        forms::Container& tray = c.onPage ? static_cast<forms::Container&>(form.SidePanelTray[1]) : form.AllStoredTray;
        const int s = ++bidx;
        strip(s, tray);
        buttons::SetButtonNickname(form, s, QStringLiteral("Actives"));
        // The label is laid out again for its new text before the pointer is aimed at it.
        buttons::PlaceNickname(form, s);
        if (c.asked)
            services.prompt.expect(QStringLiteral("new active buttons will not be placed in it"), c.answer);
        // The prompts shown add up over the cases, so the difference is what counts: 1 for the
        // rows that ask, 0 for the others. It also catches a question that was not expected.
        const qsizetype before = services.prompt.shown().size();
        // Asked even when Enter is pressed on the unchanged text.
        hold(s, 600);
        if (c.name != u"Actives")
            input.typeText(editor(), c.name);
        input.key(editor(), forms::vbKeyReturn);
        EXPECT_EQ(services.prompt.shown().size() - before, c.asked ? 1 : 0);
        EXPECT_TRUE(services.prompt.allAnswered());
        EXPECT_EQ(nick(s).Tag, c.name);
        EXPECT_TRUE(nick(s).Visible());
        EXPECT_FALSE(editor().Visible());
        EXPECT_EQ(form.TimerBut.Tag, QStringLiteral("0"));
        engine::RemoveButton(form, s, 1, false);
    }
}

TEST_F(NicknameEdit, HoldingADateAndTimeButtonCopiesItsTimestamp)
{
    const int onPage = button(80, 10, QStringLiteral("Date & Time"), form.SidePanelTray[1]);
    const int stored = button(81, 10, QStringLiteral("Date & Time"), form.AllStoredTray);
    for (int b : {onPage, stored})
        buttons::SetDateTimeText(form, b);
    const QString time = QStringLiteral("9:00:00 AM");
    const QString date = QStringLiteral("Monday January 5, 2026");
    hold(onPage, 600);
    // The copy joins time and date with two spaces, whereas the editor opened by the same hold
    // takes the time alone.
    EXPECT_EQ(services.clipboard.text(), time + QStringLiteral("  ") + date);
    EXPECT_EQ(editor().Text(), time) << "the editor opens on the time";
    input.key(editor(), forms::vbKeyEscape);

    // In the narrow Stored Section the name is shown cut; the copy is whole.
    hold(stored, 600);
    EXPECT_EQ(services.clipboard.text(), time + QStringLiteral("  ") + date);
}

// A double click anywhere on a button opens its item once, as a click does.
TEST_F(NicknameEdit, ADoubleClickOnAnyPartOfAButtonOpensItOnce)
{
    const int b = button(90, 0, QStringLiteral("/data/backup.sh"), form.SidePanelTray[1]);
    // Base pointers let one loop aim at icon, name and full name alike, each pressed at a quarter
    // of its own width.
    forms::Control* parts[] = {&form.ButtIcon[b], &nick(b), &form.ButtFullname[b]};
    for (forms::Control* part : parts) {
        SCOPED_TRACE(part->Name().toStdString());
        ASSERT_TRUE(part->Visible());
        shell.calls.clear();
        input.dblClick(*part, QPointF(part->Width() / 4, part->Height() / 2));
        EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open /data/backup.sh")});
        // Whichever part was clicked, the name must be back at its kept resting top. A second
        // press without its release would leave the label shifted.
        EXPECT_EQ(nick(b).Top(), form.PressOldTops[2]) << "drawn released";
    }
}

} // namespace
