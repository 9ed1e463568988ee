#include "buttons/PressFixture.h"

#include "core/BoxxModel.h"
#include "infobar/InfoBar.h"

#include "forms/ListView.h"
#include "support/TempHome.h"

#include "boxes/Boxes.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// CLIF on a window wired as the program wires it: three stored buttons on
// page 1, one in the Stored Section and a Separator Line, which is never
// found. CLIF opens from a press on the InfoBar, as a user opens it.
struct Clif : PressFixture {
    Clif()
    {
        lifecycle::ConnectTimers(form);
        form.Show();
        pages::RecreateDefaultPageButtons(form);
        named(10, "/x/alpha", "alpha", form.SidePanelTray[1]);
        named(11, "/x/alpine", "alpine", form.SidePanelTray[1]);
        named(12, "/x/beta", "beta", form.SidePanelTray[1]);
        named(13, "/x/alps", "alps", form.AllStoredTray);
        button(14, 10, QStringLiteral("Separator Line"), form.SidePanelTray[1]);
        form.ButtNickname[14].Tag = QStringLiteral("also a line");
    }
    void named(int bidx, const char* kind, const char* name, forms::Container& tray)
    {
        button(bidx, 0, QString::fromLatin1(kind), tray);
        form.ButtNickname[bidx].Tag = QString::fromLatin1(name);
    }
    void open()
    {
        input.click(form.InfoCaption, QPointF(300, 100));
        services.clock.advance(200);
        ASSERT_TRUE(form.InfoText.Visible());
    }
    int lidx() const { return form.InfoTray.Tag.toInt(); }
    forms::ListView& results() { return form.FileList[lidx()]; }
    QStringList texts()
    {
        QStringList out;
        const forms::ListItemCollection& items = results().ListItems();
        for (int i = 1; i <= items.Count(); ++i)
            out << items.item(i).Text();
        return out;
    }
    QStringList selected()
    {
        QStringList out;
        const forms::ListItemCollection& items = results().ListItems();
        for (int i = 1; i <= items.Count(); ++i)
            if (items.item(i).Selected())
                out << items.item(i).Text();
        return out;
    }
    QString header(int column = 1) { return results().ColumnHeaders().item(column).Text(); }
    void type(const QString& text) { input.typeText(form.InfoText, text); }
    void setText(const QString& text) { form.InfoText.setText(text); }
};

TEST_F(Clif, MatchItemFindTable)
{
    const struct {
        const char* clif;
        const char* item;
        bool match;
    } cases[] = {
        {"al", "Alpha", true},
        {"al", "xalpha", false},
        {"a?p", "alpha", true},
        {"a#", "a1b", true},
        {"a#", "ab", false},
        {"[a-c]x", "bx", true},
        {"[!a-c]x", "bx", false},
        {"[ab", "a", false},
        {"", "", true},
        {"", "alpha", false},
        {"a.", "anything", true},
        {"p.", "", true},
        {"p.pa", "Page 1", true},
        {"f.s", "Spacer", true},
        {"x.", "a.txt", false},
        {"*pha", "alpha", true},
        {"(", "(Add a New Page)", true},
        {"a*b*c", "axbyc", true},
        {"a*b*c", "axby", false},
        {"[!a-c]x", "dx", true},
        {"[]", "a", false},
        {"a[bc", "ab", false},
        {"*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
        // Letters beyond ASCII compare in capitals too, by their full capitals.
        {"ÉCOLE", "école", true},
        {"strasse", "Straße", true},
        {"[a-z]{", "Z{", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clif) + " / " + c.item);
        setText(QString::fromUtf8(c.clif));
        EXPECT_EQ(infobar::MatchItemFind(form, QString::fromUtf8(c.item), form.InfoText.Text(), false), c.match);
    }
}

// Typing searches every page and both stacks; the box stands on the InfoBar
// with the first hit selected; a growing text narrows the hits in place, a
// shorter one searches afresh.
TEST_F(Clif, TypingFindsAndNarrows)
{
    open();
    EXPECT_EQ(form.InfoText.Text(), infobar::CLIFHelpText());
    type(QStringLiteral("al"));
    EXPECT_EQ(texts(), (QStringList{"alpha", "alpine", "alps"}));
    EXPECT_EQ(header(1), QStringLiteral("Button Nickname"));
    EXPECT_EQ(header(2), QStringLiteral("Button Type"));
    EXPECT_EQ(selected(), QStringList{"alpha"});
    forms::PictureBox& box = form.Boxx[lidx()];
    EXPECT_TRUE(box.Visible());
    EXPECT_NEAR(box.Top() + box.Height(), form.InfoTray.Top() + 30, 30);
    EXPECT_TRUE(form.InfoTip.Visible());

    type(QStringLiteral("pi"));
    EXPECT_EQ(texts(), QStringList{"alpine"});
    EXPECT_EQ(form.InfoText.Tag, QStringLiteral("alpi"));
    input.key(form.InfoText, forms::vbKeyBack);
    EXPECT_EQ(texts(), (QStringList{"alpha", "alpine", "alps"}));
}

TEST_F(Clif, ModesListWhatTheirPrefixAsks)
{
    open();
    const struct {
        const char* text;
        QStringList found;
        const char* header;
    } cases[] = {
        {"p.", {"(Add a New Page)", "Page 1", "Page 2"}, "Page Name"},
        {"f.s", {"Separator Dots", "Separator Line(Grouper)", "Spacer(Grouper)"}, "Fancy Buttons"},
        {"f.se", {"Separator Dots", "Separator Line(Grouper)"}, "Fancy Buttons"},
        {"(", {"(Add a New Page)"}, "Button Nickname"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        setText(QString::fromLatin1(c.text));
        QStringList found = texts();
        if (!QString::fromLatin1(c.text).startsWith(u'f'))
            found.sort();
        EXPECT_EQ(found.join(u'|').toStdString(), c.found.join(u'|').toStdString());
        EXPECT_EQ(header(), QString::fromLatin1(c.header));
    }
}

// Nothing found: the box goes and the InfoTip says why.
TEST_F(Clif, NothingFoundSaysWhy)
{
    open();
    const QString wildcard = QStringLiteral("Try adding a wildcard character like: \" * \".");
    const struct {
        const char* text;
        QString tip;
    } cases[] = {
        {"zz", QStringLiteral("No button nicknames entitled \"zz\" found. ") + wildcard},
        {"[al", QStringLiteral("No button nicknames entitled \"[al\" found. ") + wildcard},
        {"a.zz", QStringLiteral("No ActiveStack button nicknames entitled \"zz\" found. ") + wildcard},
        {"X.*", QStringLiteral("No stored items entitled \"*\" found in stored boxes in the current TaskPage. At "
                               "least one non-wildcard character is required to find items in boxes.")},
        {"", QStringLiteral("Note: \"a.\" finds only Active Buttons in the stack. \"f.\" finds only the default Fancy "
                            "Button items. \"p.\" finds only Task Pages. \"x.\" finds only files in boxes on the "
                            "current page.  ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        setText(QString::fromLatin1(c.text));
        EXPECT_FALSE(form.Boxx[lidx()].Visible());
        EXPECT_EQ(form.InfoTipText.Caption(), c.tip);
        EXPECT_TRUE(form.InfoTip.Visible());
    }
}

TEST_F(Clif, MoreThanTwentyHitsAreTheTop20)
{
    for (int b = 20; b < 45; ++b)
        named(b, "/x/item", "item", form.SidePanelTray[2]);
    open();
    type(QStringLiteral("it"));
    EXPECT_EQ(results().ListItems().Count(), 21);
    EXPECT_EQ(header(), QStringLiteral("Button Nickname (Top 20)"));
}

// The arrow keys move one selection and wrap; Esc hides CLIF and keeps the
// text; Ctrl+D empties the field; Enter presses the selected hits in order.
TEST_F(Clif, Keys)
{
    open();
    type(QStringLiteral("al"));
    input.key(form.InfoText, forms::vbKeyUp);
    EXPECT_EQ(selected(), QStringList{"alps"});
    input.key(form.InfoText, forms::vbKeyDown);
    EXPECT_EQ(selected(), QStringList{"alpha"});
    input.key(form.InfoText, forms::vbKeyDown);
    EXPECT_EQ(selected(), QStringList{"alpine"});
    EXPECT_EQ(form.InfoCaption.Caption(),
              QStringLiteral("Use the up and down arrow keys to select an item. Press the \"Enter\" press the button "
                             "associated with the selected item."));

    for (int i = 1; i <= results().ListItems().Count(); ++i)
        results().ListItems().item(i).setSelected(true);
    input.key(form.InfoText, forms::vbKeyDown);
    EXPECT_EQ(selected(), QStringList{"alpha"});

    results().ListItems().item(3).setSelected(true);
    shell.calls.clear();
    input.key(form.InfoText, forms::vbKeyReturn);
    EXPECT_EQ(shell.calls, (QStringList{"open /x/alpha", "open /x/alps"}));
    EXPECT_EQ(form.InfoText.Text(), QStringLiteral("al"));

    input.key(form.InfoText, 'D', forms::vbCtrlMask);
    EXPECT_EQ(form.InfoText.Text(), QString());

    type(QStringLiteral("/tmp/notes"));
    shell.calls.clear();
    input.key(form.InfoText, forms::vbKeyReturn);
    EXPECT_EQ(shell.calls, QStringList{"open /tmp/notes"});

    const int box = lidx();
    input.key(form.InfoText, forms::vbKeyEscape);
    EXPECT_FALSE(form.InfoText.Visible());
    // The pointer rests on the bar it pressed: its own tip, not CLIF's.
    EXPECT_TRUE(form.InfoTipText.Caption().startsWith(QStringLiteral("Click to display or hide CLIF")));
    EXPECT_FALSE(form.Boxx.exists(box));
    EXPECT_EQ(form.InfoTray.Tag, QString());
    EXPECT_EQ(form.InfoText.Text(), QStringLiteral("/tmp/notes"));
}

// What cannot be opened says why above the results, where the covered hint
// line could not.
TEST_F(Clif, AnItemThatCannotBeOpenedSaysWhy)
{
    QTemporaryDir dir;
    QFile(dir.filePath(QStringLiteral("x.py"))).open(QIODevice::WriteOnly);
    os.files.addRealTree(dir.path());
    double l = 0, t = 0, w = 3600, h = 5000;
    boxes::CreateBoxx(form, l, t, w, h, core::KindFolder, dir.path(), true);
    open();
    shell.failWith = QStringLiteral("No program is installed that could open this item.");
    type(QStringLiteral("x.x.p"));
    ASSERT_EQ(texts(), QStringList{"x.py"});
    input.key(form.InfoText, forms::vbKeyReturn);
    EXPECT_EQ(shell.calls.last(), QStringLiteral("open ") + dir.filePath(QStringLiteral("x.py")));
    EXPECT_EQ(form.InfoTipText.Caption(), shell.failWith);
    EXPECT_TRUE(form.InfoTip.Visible());
}

// A typed path with no hit opens as the Command Runner opens it: "~" is the
// home folder, whichever way CLIF was opened or emptied.
TEST_F(Clif, APathFromTheHomeFolderOpens)
{
    const TempHome home;
    const QString item = home.path() + QStringLiteral("/code/gamma/README.md");
    os.files.addFile(item);
    open();
    input.key(form.InfoText, 'D', forms::vbCtrlMask);
    type(QStringLiteral("~/code/gamma/README.md"));
    ASSERT_EQ(texts(), QStringList{});
    shell.calls.clear();
    input.key(form.InfoText, forms::vbKeyReturn);
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open ") + item});
}

// Shown again, CLIF keeps its last text to search, selected whole, so what
// is typed replaces it.
TEST_F(Clif, TypingAfterReopeningReplacesTheOldText)
{
    open();
    type(QStringLiteral("tax"));
    input.key(form.InfoText, forms::vbKeyEscape);
    open();
    EXPECT_EQ(form.InfoText.SelLength(), 3);
    type(QStringLiteral("al"));
    EXPECT_EQ(form.InfoText.Text(), QStringLiteral("al"));
    EXPECT_EQ(texts(), (QStringList{"alpha", "alpine", "alps"}));
}

// Two hits of one name on different pages: the tip of the selected hit
// names the page that holds its button.
TEST_F(Clif, TheTipNamesThePageOfTheSelectedHit)
{
    pages::AddNewPageByName(form, QStringLiteral("Work"));
    const int work = form.MaxPageCidx;
    named(15, "/y/alpha", "alpha", form.SidePanelTray[work]);
    pages::ShowPage(form, 1, 0, 0);
    open();
    type(QStringLiteral("alpha"));
    ASSERT_EQ(texts(), (QStringList{"alpha", "alpha"}));
    QStringList pagesNamed;
    for (int i = 0; i < 2; ++i) {
        pagesNamed << form.InfoTipText.Caption().section(u'"', 7, 7);
        input.key(form.InfoText, forms::vbKeyDown);
    }
    pagesNamed.sort();
    EXPECT_EQ(pagesNamed, (QStringList{form.PageMenuItemText[1].Caption(), QStringLiteral("Work")}));
}

// Choosing "(Add a New Page)" adds a page named by the page-name field.
TEST_F(Clif, AddANewPageEntryAddsAPage)
{
    open();
    const int pages = form.MaxPageCidx;
    type(QStringLiteral("("));
    ASSERT_EQ(texts(), QStringList{"(Add a New Page)"});
    EXPECT_EQ(form.InfoTipText.Caption(),
              QStringLiteral("Tap the \"Enter\" key to add a new TaskPage. Tap the \"Esc\" key to hide the menu of "
                             "items."));
    input.key(form.InfoText, forms::vbKeyReturn);
    EXPECT_EQ(form.MaxPageCidx, pages + 1);
    EXPECT_EQ(form.PageMenuItemText[form.MaxPageCidx].Caption(), form.EditOrAddPage.Text());
}

// A Tag that names a box of another kind leaves that box alone; a press in
// the field beyond the result box's span closes CLIF, within it does not.
TEST_F(Clif, HidingLeavesOtherBoxesAlone)
{
    open();
    const int box = lidx();
    form.InfoTray.Tag = QStringLiteral("999");
    infobar::HideCLIF(form);
    EXPECT_TRUE(form.Boxx.exists(box));
    EXPECT_EQ(form.InfoTray.Tag, QStringLiteral("999"));

    form.InfoTray.Tag = QString::number(box);
    infobar::ShowCLIF(form);
    input.click(form.InfoText, QPointF(form.ScaleWidth() / 2, 100));
    EXPECT_TRUE(form.Boxx.exists(box));
    input.click(form.InfoText, QPointF(60, 100));
    EXPECT_FALSE(form.Boxx.exists(box));
}

// While a hint is held, moving over neutral areas keeps CLIF; after, it goes.
TEST_F(Clif, HeldHintKeepsCLIFOnMouseOver)
{
    open();
    infobar::SetMainTitle(form, QStringLiteral("held"), true);
    input.move(form.InfoTip);
    EXPECT_TRUE(form.InfoText.Visible());
    services.clock.advance(4000);
    input.move(form.InfoTip);
    EXPECT_FALSE(form.InfoText.Visible());
}

} // namespace
