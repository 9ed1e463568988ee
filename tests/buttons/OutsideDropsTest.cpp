/*
 * Plays drags and drops from other programs onto buttons, strips, sections, boxes and the trash,
 * and checks what they make and what the user is told. A test sets up files, titles and buttons,
 * calls markSeen, sends mime data through the simulated input and takes the resulting buttons from
 * newButtons. Results are read from tags, containers and positions in the form, and from the
 * recorded shell calls, web requests, trashings and prompts. Later tests compare the answer given
 * during a drag with the one given at the release and with the words in the InfoBar. The last test
 * asks for the hints of drags within the program directly, without any drag.
 */
#include "PressFixture.h"

#include "buttons/DropHints.h"
#include "buttons/OutsideDrops.h"
#include "core/BaseForm.h"
#include "core/DataDirectory.h"

#include "core/TagChain.h"
#include "forms/InputRouter.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <set>

namespace {

// Drops from other programs on buttons and Button Strips.
struct OutsideDrops : PressFixture {
    // These paths exist for every test here. /data/gone.odt is not among them, so its button gets
    // a nickname with the note that it is not available.
    OutsideDrops()
    {
        os.files.addFile(QStringLiteral("/data/a.txt"));
        os.files.addFolder(QStringLiteral("/data/photos"));
    }

    // What a file manager drags: the files as local addresses.
    static std::unique_ptr<QMimeData> files(const QStringList& paths)
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        // The order of the paths is kept in the list, and tests rely on it: buttons are stacked in
        // drop order, and a box is made for the first item only.
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        return data;
    }
    static std::unique_ptr<QMimeData> text(const QString& text)
    {
        auto data = std::make_unique<QMimeData>();
        // Only plain text is set and no list of addresses, so even a web address arrives as words
        // that the drop code has to recognise itself.
        data->setText(text);
        return data;
    }

    // A drop from another program on the icon of button bidx, at (x, y) in the icon.
    void dropOnIcon(int bidx, const std::unique_ptr<QMimeData>& data, double x = 30, double y = 30)
    {
        // The drop's answer is not passed on; tests that check whether a drop was taken call
        // oleDrop themselves. The default point (30, 30) lies near the icon's top left corner.
        input.oleDrop(form.ButtIcon[bidx], *data, QPointF(x, y));
    }
};

TEST_F(OutsideDrops, FilesDroppedOnAButtonBecomeButtonsInItsTrayAtTheDrop)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    const int target = button(10, 0, QStringLiteral("/x/target"), page, 3000);
    const int below = button(11, 0, QStringLiteral("/x/below"), page, 3500);
    markSeen();

    // One drop carries a file, a folder and a path that does not exist, and each of the three must
    // still give a button.
    dropOnIcon(target, files({QStringLiteral("/data/a.txt"), QStringLiteral("/data/photos"),
                              QStringLiteral("/data/gone.odt")}));

    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 3u);
    // The nickname is the last part of the path, with a note added when nothing is found there;
    // the icon and full name tags below keep the whole path.
    const QStringList nicknames = {QStringLiteral("a.txt"), QStringLiteral("photos"),
                                   QStringLiteral("gone.odt (Not Currently Available)")};
    const QStringList kinds = {QStringLiteral("/data/a.txt"), QStringLiteral("/data/photos"),
                               QStringLiteral("/data/gone.odt")};
    double top = 0;
    for (std::size_t i = 0; i < made.size(); ++i) {
        const int b = made[i];
        EXPECT_EQ(form.ButtTray[b].container(), &page);
        EXPECT_EQ(form.ButtTray[b].Tag, QStringLiteral("0"));
        EXPECT_EQ(form.ButtIcon[b].Tag, kinds[int(i)]);
        EXPECT_EQ(form.ButtFullname[b].Tag, kinds[int(i)]);
        EXPECT_EQ(form.ButtNickname[b].Tag, nicknames[int(i)]);
        // The commas on both sides belong to the search: without them 12 would also be found in a
        // chain that holds only 112.
        EXPECT_TRUE(page.Tag.contains(QStringLiteral(",%1,").arg(b)));
        EXPECT_GT(form.ButtTray[b].Top(), top) << "stacked in drop order";
        top = form.ButtTray[b].Top();
    }
    // Dropped within the target's upper half: the target keeps its place and
    // the new buttons follow it; the tray is restacked without overlaps.
    EXPECT_EQ(form.ButtTray[target].Top(), 3000);
    EXPECT_GE(form.ButtTray[made.front()].Top(), form.ButtTray[target].Top() + form.ButtTray[target].Height());
    // The five trays are sorted by their top, so the check needs no assumption about where the
    // button below ended up. Each tray has to start at or under the bottom edge of the one before
    // it.
    std::vector<const forms::PictureBox*> stack;
    for (int b : {target, below, made[0], made[1], made[2]})
        stack.push_back(&form.ButtTray[b]);
    std::sort(stack.begin(), stack.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
    for (std::size_t i = 1; i < stack.size(); ++i)
        EXPECT_GE(stack[i]->Top(), stack[i - 1]->Top() + stack[i - 1]->Height());
    // Making buttons from files must not open any of them.
    EXPECT_TRUE(shell.calls.isEmpty());
}

// Any dropped text becomes a web link; only a web address is asked for its
// page's title and icon, and nothing is started. Only an address of the
// schemes a browser is handed from outside opens as one when the button is
// pressed: other text, a script or data address among it, never reaches
// the browser.
TEST_F(OutsideDrops, DroppedTextBecomesAWebLink)
{
    // This is the only address with a title, so its nickname becomes Example. The other fetched
    // addresses have none set up and keep the address itself as nickname.
    os.http.titles[QUrl(QStringLiteral("https://example.org/"))] = {platform::TitleOutcome::Found,
                                                                    QStringLiteral("Example")};
    const int target = button(20, 0, QStringLiteral("/x/target"), form.AllStoredTray, 600);
    markSeen();
    // What the command in the text would leave if it ran.
    const QTemporaryDir marks;
    const QString command = "touch " + marks.filePath(QStringLiteral("ran"));
    struct Case {
        QString text;
        QString fullname;
        QString nickname;
        bool fetched;
    };
    const Case cases[] = {
        {command, command, command, false},
        {"meeting notes\nfor Monday", "meeting notes\nfor Monday", "meeting notes for Monday", false},
        {"https://example.org/", "https://example.org/", "Example", true},
        {"www.example.com", "http://www.example.com", "http://www.example.com", true},
        {"FTP://files.example.org/a", "FTP://files.example.org/a", "FTP://files.example.org/a", true},
        {"javascript:alert(1)", "javascript:alert(1)", "javascript:alert(1)", false},
        {"JavaScript://x%0Aalert(1)", "JavaScript://x%0Aalert(1)", "JavaScript://x%0Aalert(1)", false},
        {"data:text/html,<b>x</b>", "data:text/html,<b>x</b>", "data:text/html,<b>x</b>", false},
        {"mailto:a@example.org", "mailto:a@example.org", "mailto:a@example.org", false},
        {"xhttp://example.org/", "xhttp://example.org/", "xhttp://example.org/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The lists collect everything since the start of the test, so they are emptied for each
        // row; otherwise the counts of 0 and 1 below would include earlier drops.
        os.http.titleRequests.clear();
        os.http.faviconRequests.clear();
        shell.calls.clear();
        EXPECT_NE(input.oleDrop(form.ButtIcon[target], *text(c.text), QPointF(30, 30)), forms::vbDropEffectNone);
        // markSeen was called once before the loop, yet one new button is expected in each round:
        // newButtons also marks what it returns as seen.
        const std::vector<int> made = newButtons();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(form.ButtFullname[made[0]].Tag, c.fullname);
        EXPECT_EQ(form.ButtNickname[made[0]].Tag, c.nickname);
        // Every link gets the same icon tag, whatever the text was; the address is found in the
        // full name tag only.
        EXPECT_EQ(form.ButtIcon[made[0]].Tag, core::PMDirectory() + QStringLiteral("_PM.htm"));
        EXPECT_EQ(form.ButtTray[made[0]].container(), &form.AllStoredTray);
        EXPECT_EQ(os.http.titleRequests.size(), c.fetched ? 1 : 0);
        EXPECT_EQ(os.http.faviconRequests.size(), c.fetched ? 1 : 0);
        EXPECT_TRUE(shell.calls.isEmpty());

        services.clock.advance(1000);
        click(made[0]);
        // The rows that are asked for a title are also those that open in the browser. For the
        // others some shell call may happen, but none may carry the dropped text.
        if (c.fetched)
            EXPECT_EQ(shell.calls, QStringList{"web " + c.fullname});
        else
            EXPECT_FALSE(shell.calls.join(u'\n').contains(c.text)) << shell.calls.join(u'\n').toStdString();
    }
    // Checked after all rows, so it covers both the drop of the command and the press of its
    // button.
    EXPECT_FALSE(QFile::exists(marks.filePath(QStringLiteral("ran"))));
}

// A web address dropped on a page button goes below it, as dropped files do,
// and pushes the buttons below down.
TEST_F(OutsideDrops, AWebAddressDroppedOnAButtonGoesBelowIt)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    const int target = button(10, 0, QStringLiteral("/x/target"), page, 3000);
    // Right below it, with no room between.
    const int below = button(11, 0, QStringLiteral("/x/below"), page, 3000 + form.ButtTray[target].Height() + 30);
    markSeen();
    // The drop point is in the upper part of the target, and the link still goes below it rather
    // than above.
    dropOnIcon(target, text(QStringLiteral("https://example.org/")));
    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 1u);
    const forms::PictureBox& link = form.ButtTray[made[0]];
    EXPECT_EQ(form.ButtTray[target].Top(), 3000);
    EXPECT_GE(link.Top(), form.ButtTray[target].Top() + form.ButtTray[target].Height());
    // The gap of 30 under the target cannot hold the link, so this only passes if the lower button
    // was moved down.
    EXPECT_GE(form.ButtTray[below].Top(), link.Top() + link.Height());
}

// Text from another program on a Button Strip or a Text Block makes a web
// link there, as on any other button.
TEST_F(OutsideDrops, TextOnAStripOrATextBlockMakesAWebLink)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    forms::PictureBox& members = strip(30, page, 300);
    const int block = button(31, 10, QStringLiteral("Text Block"), page, 3000);
    markSeen();
    struct Case {
        const char* what;
        forms::Control* where;
        forms::Container* holder;
    };
    // The holder differs from the place for the Text Block: the drop lands on its text field, but
    // the link becomes a neighbour in the page's tray. On a strip the link becomes a member, so
    // place and holder are the same.
    const Case cases[] = {{"strip", &members, &members}, {"Text Block", &form.ButtText[block], &page}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A hidden control would make the drop fail for a reason that has nothing to do with the
        // text, so the row stops here with a clearer message.
        ASSERT_TRUE(c.where->Visible());
        EXPECT_NE(input.oleDrop(*c.where, *text(QStringLiteral("https://example.org/")), QPointF(100, 100)),
                  forms::vbDropEffectNone);
        const std::vector<int> made = newButtons();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(form.ButtTray[made[0]].container(), c.holder);
        EXPECT_EQ(form.ButtFullname[made[0]].Tag, QStringLiteral("https://example.org/"));
    }
}

// A name or a title with direction controls would show one thing and open
// another: the names lose them, the path opened stays the real one.
TEST_F(OutsideDrops, NamesAndTitlesLoseDirectionControls)
{
    // U+202E makes the text after it display from right to left: invoice followed by fdp.exe would
    // be shown as invoiceexe.pdf, so a program would look like a document.
    const QString rlo = QString(QChar(0x202E));
    const QString disguised = QStringLiteral("/data/invoice") + rlo + QStringLiteral("fdp.exe");
    os.files.addFile(disguised);
    // The title carries a second control, U+2069, at its very end, so removing only the override
    // would not be enough.
    os.http.titles[QUrl(QStringLiteral("https://example.net/"))] = {
        platform::TitleOutcome::Found, QStringLiteral("Bank") + rlo + QStringLiteral("moc.evil") + QChar(0x2069)};
    const int target = button(20, 0, QStringLiteral("/x/target"), form.AllStoredTray, 600);
    markSeen();
    dropOnIcon(target, files({disguised}));
    dropOnIcon(target, text(QStringLiteral("https://example.net/")));
    // Both drops are collected at once and come in drop order: made[0] is the file, made[1] the
    // link.
    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(form.ButtNickname[made[0]].Tag, QStringLiteral("invoicefdp.exe"));
    // The path keeps the control character, because without it the path would name a different
    // file.
    EXPECT_EQ(form.ButtIcon[made[0]].Tag, disguised);
    EXPECT_FALSE(form.ButtFullname[made[0]].Caption().contains(rlo));
    EXPECT_EQ(form.ButtNickname[made[1]].Tag, QStringLiteral("Bankmoc.evil"));
}

TEST_F(OutsideDrops, NothingInTheActiveStack)
{
    // The target is the row of a running program's window, and a file dropped on it is turned away
    // instead of being added beside it.
    const int target = activeButton(4242, QStringLiteral("Editor"));
    markSeen();
    EXPECT_EQ(input.oleDrop(form.ButtIcon[target], *files({QStringLiteral("/data/a.txt")}), QPointF(30, 30)),
              forms::vbDropEffectNone);
    EXPECT_TRUE(newButtons().empty());
}

// A drop that makes nothing is refused, so the other program keeps its item.
TEST_F(OutsideDrops, ADropThatMakesNothingIsRefused)
{
    showWithActiveStackOpen();
    const int stored = button(20, 0, QStringLiteral("/x/target"), form.AllStoredTray, 600);
    markSeen();
    auto picture = std::make_unique<QMimeData>();
    // The data offers an image format only, neither text nor addresses, so there is nothing to
    // make a button from.
    picture->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    struct Case {
        const char* what;
        forms::Control* where;
        std::unique_ptr<QMimeData> data;
    };
    Case cases[] = {
        {"a file on the ActiveStack", &form.AllActiveTray, files({QStringLiteral("/data/a.txt")})},
        {"a picture on a button", &form.ButtIcon[stored], std::move(picture)},
        {"text on a Box Section", &form.BoxxArea[1], text(QStringLiteral("https://example.org/"))},
    };
    // No drop in the table may leave a button behind, so newButtons has to be empty after each row
    // and not just at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(input.oleDrop(*c.where, *c.data, QPointF(30, 30)), forms::vbDropEffectNone);
        EXPECT_TRUE(newButtons().empty());
    }
}

// While a drag from another program is over a place, the other program is
// answered as the release will be, the InfoBar says the same, and the release
// makes something exactly when it is taken.
TEST_F(OutsideDrops, TheAnswerDuringTheDragIsTheDrops)
{
    showWithActiveStackOpen();
    // A narrow page, so that the Box Section lies in view.
    window::SetSPWidth(form, 2000);
    forms::PictureBox& page = form.SidePanelTray[1];
    const int onPage = button(20, 0, QStringLiteral("/x/target"), page, 600);
    const int active = activeButton(4242, QStringLiteral("Editor"));
    const int box = folderBox(QStringLiteral("/data/photos"));
    const QString runnerKind = QStringLiteral("Command Runner");
    ASSERT_TRUE(buttons::CreateButtonAt(form, 0, 300, core::ClassFancy, runnerKind, runnerKind, runnerKind,
                                        form.AllStoredTray));
    // form.NewBidx holds the index of the button made last, so it is read right after the creation
    // and before anything else can be made.
    const int runner = form.NewBidx;
    os.files.addFile(QStringLiteral("/data/b.txt"));
    // 525 bytes: longer than a box keeps.
    const QString deep = QStringLiteral("/data/%1/%2").arg(QString(300, u'd'), QString(218, u'e'));
    os.files.addFolder(deep);
    forms::PictureBox& area = form.BoxxArea[1];
    const QPointF open = openSpot(area);
    auto picture = std::make_unique<QMimeData>();
    picture->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    const QString takes = QStringLiteral("Drop items here to create a Button for it.");
    const QString nothing = QStringLiteral("Nothing will happen if this is dropped here.");
    const QString trash = QStringLiteral("Drop this item here to delete the file.");
    // A null point in at means that no position is given. The corner (0, 0) therefore cannot be
    // tested through this table, as QPointF counts it as null.
    struct Case {
        const char* what;
        forms::Control* where;
        QPointF at;
        std::unique_ptr<QMimeData> data;
        QString hint;
        int made; // buttons, boxes and trashings; 0 when refused
    };
    // The rows run in order on one form and what they make stays, so positions worked out here
    // must still suit after earlier rows have added buttons and boxes. The point below the Command
    // Runner is given in the runner's own tray but lies 150 past its height, so it falls in the
    // section underneath. The row with three files has to stay last, because the caption is
    // checked once more after the loop.
    Case cases[] = {
        {"text on the page", &page, openSpot(page), text(QStringLiteral("Call the garage")), takes, 1},
        {"a picture on the page", &page, openSpot(page), std::move(picture), nothing, 0},
        {"a file on a page's button",
         &form.ButtIcon[onPage],
         {30, 30},
         files({QStringLiteral("/data/a.txt")}),
         takes,
         1},
        {"text on an ActiveStack row", &form.ButtIcon[active], {30, 30}, text(QStringLiteral("words")), nothing, 0},
        {"a file on an ActiveStack row",
         &form.ButtIcon[active],
         {30, 30},
         files({QStringLiteral("/data/a.txt")}),
         nothing,
         0},
        {"too long a text on the Stored Section",
         &form.AllStoredTray,
         {300, 300},
         text(QString(700, u'w')),
         nothing + QStringLiteral(" A button keeps at most 512 bytes."),
         0},
        {"text on the Box Section", &area, open, text(QStringLiteral("plain words")), nothing, 0},
        {"a file on a Command Runner's field in the Stored Section",
         &form.CommandRunner[runner],
         {300, 150},
         files({QStringLiteral("/data/a.txt")}),
         takes,
         1},
        {"a file just below a Command Runner in the Stored Section", &form.ButtTray[runner],
         QPointF(300, form.ButtTray[runner].Height() + 150), files({QStringLiteral("/data/a.txt")}), takes, 1},
        {"a file on the page heading's name",
         &form.TopPageButText,
         {},
         files({QStringLiteral("/data/a.txt")}),
         nothing,
         0},
        {"text on the page heading", &form.TopPageButTray, {15, 15}, text(QStringLiteral("words")), nothing, 0},
        {"a folder on the bare window, by the InfoBar",
         &form.InfoCaption,
         {},
         files({QStringLiteral("/data/photos")}),
         nothing,
         0},
        {"text on a folder box's files", &form.FileList[box], {300, 600}, text(QStringLiteral("words")), nothing, 0},
        {"text on the trash", &form.Recycletray, {}, text(QStringLiteral("words")), nothing, 0},
        {"a file on the trash", &form.Recycletray, {}, files({QStringLiteral("/data/b.txt")}), trash, 1},
        {"a folder on the Box Section", &area, open, files({QStringLiteral("/data/photos")}), takes, 1},
        {"a folder whose path a box cannot keep, on the Box Section", &area, open, files({deep}),
         nothing + QStringLiteral(" A box keeps at most 512 bytes."), 0},
        {"three files on the Box Section", &area, open,
         files({QStringLiteral("/data/photos"), QStringLiteral("/data/a.txt"), QStringLiteral("/data/b.txt")}),
         takes + QStringLiteral(" Only the first of these 3 items makes a box here."), 1},
    };
    // Buttons, boxes and trashings are added into one number, so a row fails as well when the drop
    // makes something of the wrong kind in addition to the right one.
    const auto made = [&] {
        return int(form.ButtTray.indices().size() + form.Boxx.indices().size()) + int(os.files.trashCalls.size());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Timer4title.setEnabled(false);
        // Words left from another place would hide a hint that was never written, so the caption
        // starts each row with text that no row expects.
        form.InfoCaption.setCaption(QStringLiteral("the last place's words"));
        const int before = made();
        const std::optional<QPointF> at = c.at.isNull() ? std::nullopt : std::optional<QPointF>(c.at);
        const int over = input.oleOver(*c.where, *c.data, at);
        EXPECT_EQ(form.InfoCaption.Caption().toStdString(), c.hint.toStdString());
        // Only the row that really trashes a file may ask, and it gets a yes. For the refused text
        // on the trash no answer is prepared.
        if (c.where == &form.Recycletray && c.made)
            services.prompt.expect(QStringLiteral("Move"), forms::vbYes);
        // The release uses the same place, data and point as the drag before it, so a difference
        // in the answers can only come from the drop code.
        const int dropped = input.oleDrop(*c.where, *c.data, at);
        EXPECT_EQ(over != forms::vbDropEffectNone, c.made > 0) << "answered during the drag";
        EXPECT_EQ(dropped, over) << "the release answers as the drag did";
        EXPECT_EQ(made() - before, c.made);
    }
    // After the release the InfoBar no longer shows the hint but reports what was done; this is
    // the result of the last row.
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("A box was made for the first of the 3 dropped items only."));
    EXPECT_TRUE(services.prompt.allAnswered());
}

// Wherever in the window a drag from another program rests, the InfoBar
// says what the answer given says: the words of the place the drag crossed
// before never stay, a place that takes the drop never says that nothing
// will happen, and one that refuses it never offers a drop.
TEST_F(OutsideDrops, EveryPlaceOfTheWindowSaysWhatItsAnswerSays)
{
    showWithActiveStackOpen();
    window::SetSPWidth(form, 2000);
    button(20, 0, QStringLiteral("/x/target"), form.SidePanelTray[1], 600);
    folderBox(QStringLiteral("/data/photos"));
    const QString stale = QStringLiteral("the last place's words");
    const QString nothing = QStringLiteral("Nothing will happen if this is dropped here.");
    const std::unique_ptr<QMimeData> data = files({QStringLiteral("/data/a.txt")});
    // The size is turned into pixels of the form, because the scan below passes window points to
    // the input router and not positions inside a control.
    const QPointF size =
        forms::InputSim::formPixels(form.InfoTray, QPointF(form.InfoTray.Width(), form.InfoTray.Height()));
    // Many points hit the same control with the same words; the set lists each such pair once and
    // keeps the failure message short.
    std::set<QString> wrong;
    for (double y = 0; y < size.y(); y += 6)
        for (double x = 0; x < size.x(); x += 6) {
            form.InfoCaption.setCaption(stale);
            // The window point goes straight to the router, which finds the control itself, so
            // gaps and bare areas between the controls are tested too.
            const bool taken = app.input().oleOver(form, QPointF(x, y), *data, forms::vbDropEffectCopy, Qt::LeftButton,
                                                   {}) != forms::vbDropEffectNone;
            const QString hint = form.InfoCaption.Caption();
            const bool promises = hint.startsWith(QStringLiteral("Drop"));
            // Three things count as wrong: the planted words are still there, a place that takes
            // the file says nothing will happen, or a place that refuses it begins with Drop. A
            // refusal may use other words.
            if (hint == stale || (taken && hint.startsWith(nothing)) || (!taken && promises)) {
                const forms::Control* at = app.input().hitTest(form, QPointF(x, y)).control;
                wrong.insert((at ? at->Name() : QStringLiteral("nothing")) + QStringLiteral(": ") + hint);
            }
        }
    // The scan never releases the file, so the drag is ended here.
    app.input().oleLeave();
    EXPECT_TRUE(wrong.empty()) << QStringList(wrong.begin(), wrong.end()).join(u'\n').toStdString();
}

// A path longer than a button keeps makes no button. However many of them
// are dropped, the user is told once, by the first few and their count, and
// the paths that fit still make their buttons.
TEST_F(OutsideDrops, PathsTooLongForAButtonAreToldInOneMessage)
{
    // "%3" in a name stays as it is in the message.
    const QString deep = QStringLiteral("/data/%1/%2/%3")
                             .arg(QString(200, u'a'), QString(200, u'b'), QStringLiteral("100%3") + QString(175, u'c'));
    QStringList paths{QStringLiteral("/data/a.txt")};
    // Each path is 600 characters long, 588 for the folder and 12 for a name such as /file000.txt,
    // which is over the limit of 512 bytes. arg is applied to the file part alone, before the two
    // are joined, so the %3 in the folder name is not touched.
    for (int i = 0; i < 300; ++i)
        paths << deep + QStringLiteral("/file%1.txt").arg(i, 3, 10, QChar(u'0'));
    forms::PictureBox& page = form.SidePanelTray[1];
    markSeen();
    // The one message has to contain 300, the number of paths that were too long; /data/a.txt is
    // not counted.
    services.prompt.expect(QStringLiteral("300"), forms::vbOK);
    EXPECT_NE(input.oleDrop(page, *files(paths), openSpot(page)), forms::vbDropEffectNone);
    EXPECT_EQ(newButtons().size(), 1u);
    ASSERT_EQ(services.prompt.shown().size(), 1);
    const QString message = services.prompt.shown().front();
    // paths[0] is the file that fits, so paths[1] is the first one refused and must be named. The
    // last one is covered by the count only.
    EXPECT_TRUE(message.contains(paths[1]));
    EXPECT_FALSE(message.contains(paths.last()));
    EXPECT_TRUE(services.prompt.allAnswered());
}

// Files dropped on a member or on the strip itself join the strip, which is
// then ordered by place and spaced equally.
TEST_F(OutsideDrops, FilesDroppedOnAStripBecomeItsMembers)
{
    forms::PictureBox& members = strip(40, form.SidePanelTray[1]);
    const int member = button(41, 0, QStringLiteral("/s/one"), members, 1500);
    markSeen();
    // The drop lands on a member's icon, and the new button still goes into the strip that holds
    // the member.
    dropOnIcon(member, files({QStringLiteral("/data/a.txt")}));
    // Left of every member.
    input.oleDrop(members, *files({QStringLiteral("/data/photos")}), QPointF(100, 100));
    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 2u);
    for (int b : made) {
        EXPECT_EQ(form.ButtTray[b].container(), &members);
        EXPECT_TRUE(members.Tag.contains(QStringLiteral(",%1,").arg(b)));
    }
    EXPECT_EQ(form.ButtFullname[made[1]].Tag, QStringLiteral("/data/photos"));

    QList<double> lefts, centres;
    // The members are read in the order of the chain and not by their position, so the sorted
    // check below proves that the two agree.
    for (const QString& item : core::ChainItems(members.Tag)) {
        const forms::PictureBox& tray = form.ButtTray[item.toInt()];
        lefts << tray.Left();
        centres << tray.Left() + tray.Width() / 2;
    }
    // One member was there and two were dropped; the checks that follow read three centres.
    ASSERT_EQ(centres.size(), 3);
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end())) << "the chain follows the members' places";
    const double slot = centres[1] - centres[0];
    EXPECT_GT(slot, 0);
    // Each member stands in the middle of a slot of equal width. With slots of 1000 the centres
    // would be 500, 1500 and 2500, so the first is half a slot from the left end.
    EXPECT_DOUBLE_EQ(centres[0], slot / 2);
    EXPECT_DOUBLE_EQ(centres[2] - centres[1], slot);
    EXPECT_EQ(form.ButtTray[made[1]].Left(), lefts.front()) << "dropped left of the others, it comes first";
}

TEST_F(OutsideDrops, DragHintsOverButtonsAndStrips)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    forms::PictureBox& pageStrip = strip(51, page, 1000);
    input.oleOver(pageStrip, *files({QStringLiteral("/data/a.txt")}));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Drop items here to create a Button for it."));
    // The drag from outside is ended before the rows below, which ask about drags within the
    // program.
    input.oleLeave();

    const int stored = button(50, 0, QStringLiteral("/x/a"), page);
    // The window has to be open and the list of running programs refreshed before the active
    // button is made, since that button refers to the window by its number 4242.
    os.windows.open(4242, QStringLiteral("Editor"));
    form.Runners.Refresh();
    const int active = button(52, 1, QStringLiteral("4242"), form.AllActiveTray);
    const int spacer = button(53, 10, QStringLiteral("Spacer"), page, 2000);
    struct Case {
        const char* what;
        const forms::Control* source;
        const forms::Control* target;
        QString hint;
    };
    // The hint depends on both ends of the drag. The ActiveStack refuses a stored button but
    // copies the Spacer, a fancy button. An active button is refused by the Stored Section but
    // copied to a strip on a page. A stored button over a strip gets no words at all.
    const Case cases[] = {
        {"within its own tray", &form.ButtTray[stored], &page, "Drop button to relocate."},
        {"page to ActiveStack", &form.ButtTray[stored], &form.AllActiveTray,
         "Only grouper fancy buttons can be created here."},
        {"group head to ActiveStack", &form.ButtTray[spacer], &form.AllActiveTray,
         "Drop button here to create a new copy of the original."},
        {"active to Stored Section", &form.ButtTray[active], &form.AllStoredTray,
         "Only non-active buttons can be created here."},
        {"active to a strip on a page", &form.ButtTray[active], &pageStrip,
         "Drop button here to create a new copy of the original."},
        {"stored to a strip", &form.ButtTray[stored], &pageStrip, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(buttons::GetTrayDropHint(form, *c.source, *c.target), c.hint);
    }
}

} // namespace
