/*
 * Moves the pointer over parts of the shown form, compares the InfoBar's words with the expected
 * text, then clicks and checks the outcome. One table drives the test: a row builds its scene in a
 * new Places and names a control and a point in it, then supplies the words and the check after
 * the click. The loop keeps that order, because words and outcome read indexes such as lidx and
 * button that the setup stores. Before the move the InfoBar has to hold some other text, so that
 * words left over from an earlier place cannot pass for the right ones.
 */
#include "window/FirstStartFixture.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ConfigFrames.h"
#include "core/TagChain.h"
#include "forms/InputRouter.h"
#include "forms/ListView.h"
#include "forms/Units.h"
#include "support/PageInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

using forms::Px;

// The first start's page shown, a folder of its own for what a row makes.
struct Places : FirstStart {
    PageInput pages{input, form};
    QTemporaryDir dir;
    int lidx = 0;   // the folder box made
    int button = 0; // the button made

    Places() : FirstStart({1138, 620}) { form.Show(); }

    QString hint() const { return form.InfoCaption.Caption(); }
    int web() const { return ButtonNamed(form, u"Example Web Site"); }
    // Leaves the pointer on a button with its own hint. Rows call it after their scene is built,
    // so that the later move onto the target has to change the InfoBar.
    void fromWebButton() { input.move(form.ButtTray[web()]); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A folder box on dir/pwt with its history and folder list shown.
    void folderBox()
    {
        // The folder pwt gets a child x, and both exist on disk before addRealTree is given the
        // temporary folder.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("pwt/x")));
        os.files.addRealTree(dir.path());
        ASSERT_TRUE(boxes::NewBoxxForPath(form, path("pwt"), 300, 300));
        lidx = form.NewBoxxIdx;
        boxes::HideFolderListAndHist(form, lidx);
        input.click(form.BoxxArr1[lidx]);
        ASSERT_TRUE(form.FoldHistTray[lidx].isShowing());
        ASSERT_TRUE(form.FolderList[lidx].isShowing());
    }
    // The history entries of the box, top down.
    QList<int> entries() const
    {
        QList<int> out;
        // Tag holds the entries' indexes as comma separated text: "4,9," gives 4 and 9, since the
        // empty part after the last comma is skipped and does not become a 0.
        for (const QString& item : form.FoldHistTray[lidx].Tag.split(u',', Qt::SkipEmptyParts))
            out << item.toInt();
        return out;
    }
    // With entries 4 and 9 this is 9, and parentEntry is 4. value() gives 0 where the list is too
    // short, so neither call reads outside it.
    int lastEntry() const { return entries().value(entries().size() - 1); }
    int parentEntry() const { return entries().value(entries().size() - 2); }
    QString folderOf(int fidx) const { return form.FoldHist_text[fidx].Tag; }

    // A Command Runner dragged from the sample box onto the page, the
    // history holding one command.
    void commandRunner()
    {
        form.ListCR.AddItem(QStringLiteral("xeyes"));
        button = pages.dragFancyButton(QStringLiteral("Command Runner"), page(), QPointF(300, 300));
        ASSERT_TRUE(form.CommandRunner.exists(button));
    }

    // The PageMenu opened by a click on the page heading, the pointer then
    // over the current page's entry.
    void pageMenuFromEntry()
    {
        input.click(form.TopPageButTray, QPointF(form.TopPageButText.Left() + 100, 150));
        services.clock.advance(200);
        ASSERT_TRUE(form.PageMenuBase.Visible());
        input.move(form.PageMenuItem[core::GetCurrentPage(form)], QPointF(Px(10), Px(8)));
        ASSERT_TRUE(hint().startsWith(u"Click to go to this page"));
    }

    // A script on the page; a click on it starts a program whose window
    // comes a moment later.
    void scriptButton(bool placesOnPage)
    {
        // The temporary QFile closes at the end of the statement and leaves an empty file, which
        // has to be on disk before its folder is passed to addRealTree.
        QFile(path("startlogo.sh")).open(QIODevice::WriteOnly);
        os.files.addRealTree(dir.path());
        buttons::CreateStoredButtonAt(form, page(), path("startlogo.sh"), 0, 900);
        button = ButtonNamed(form, u"startlogo.sh");
        ASSERT_GT(button, 0);
        form.ConfigForm.AddActive_ck.setValue(placesOnPage ? forms::vbChecked : forms::vbUnchecked);
    }
    // The buttons in a tray that stand for window id.
    int buttonsOfWindow(platform::WindowId id, const forms::Container& tray) const
    {
        int n = 0;
        // Each term is a bool that adds 0 or 1. The tray is compared by address, so a button
        // counts only when it lies directly in this very tray; index 0 is left out.
        for (int i : form.ButtTray.indices())
            n += i > 0 && core::IsActiveButton(form, i) && form.ButtTray[i].container() == &tray &&
                 form.ButtIcon[i].Tag == platform::windowIdText(id);
        return n;
    }
    void launchedWindowComes()
    {
        // The test opens the window itself, after the click, and moves the clock on before
        // counting. One button must stand in AllActiveTray whether the option is on or off; the
        // caller then counts those on the page.
        os.windows.open(201, QStringLiteral("xlogo"));
        services.clock.advance(300);
        EXPECT_EQ(buttonsOfWindow(201, form.AllActiveTray), 1);
    }
};

QPointF Centre(const forms::Control& c) { return {c.Width() / 2, c.Height() / 2}; }

const QString Help =
    QStringLiteral(" / Click with secondary mouse button for Available Actions / Drag to relocate or clone.");
const QString RunnerWords =
    QStringLiteral("Click to type a command, or click the arrow to select stored item from drop "
                   "down list, and press the 'Enter' key to activate.");
// The folder's path and a closing quote follow, so a history entry for /tmp/a reads: Click to list
// the folder "/tmp/a" in this box, and then FolderActions.
const QString ListFolder = QStringLiteral("Click to list the folder \"");
const QString FolderActions = QStringLiteral(" / Click with secondary mouse button for Available Actions.");

// Places whose own words said nothing of their click: coming from a place
// that says something else, the InfoBar says what a click there does, and
// the click does it.
TEST(ClickHints, EachPlaceSaysWhatItsClickDoes)
{
    using Target = std::pair<forms::Control*, QPointF>;
    const auto addNewPage = [](Places& t) {
        EXPECT_TRUE(t.form.EditOrAddPage.Visible());
        EXPECT_FALSE(t.form.NewPageButt.Visible());
        EXPECT_EQ(t.form.HoldFired, 0);
    };
    const QString addPageWords = QStringLiteral("Click to add a new page / Type its name and press the 'Enter' key.");
    const auto toParentFolder = [](Places& t) {
        // The entry clicked is the last: the box lists its folder.
        EXPECT_EQ(QDir::cleanPath(t.folderOf(t.lastEntry())), QDir::cleanPath(t.dir.path()));
        EXPECT_GT(t.form.FolderList[t.lidx].ListItems().Count(), 0);
        // ListItems count from 1, and item 1 is the folder the box was first made on, now seen
        // from its parent.
        EXPECT_EQ(t.form.FolderList[t.lidx].ListItems().item(1).Text(), u"pwt");
    };
    const auto historyEntry = [](bool picture) {
        return [picture](Places& t) -> Target {
            t.folderBox();
            t.fromWebButton();
            // The picture and the text of an entry are different control types, so one branch is
            // cast to Control to give the conditional a common type. folderBox has to run first,
            // as parentEntry reads the tag of the box it made.
            forms::Control& part = picture ? static_cast<forms::Control&>(t.form.FoldHist_Pic[t.parentEntry()])
                                           : t.form.FoldHist_text[t.parentEntry()];
            return {&part, Centre(part)};
        };
    };
    const auto runnerField = [](bool arrow) {
        return [arrow](Places& t) -> Target {
            t.commandRunner();
            t.fromWebButton();
            forms::Control& field = t.form.CommandRunner[t.button];
            // Both spots lie in the same control at half its height: 6 pixels from the right edge
            // for the arrow, 10 from the left for the text.
            return {&field, QPointF(arrow ? field.Width() - Px(6) : Px(10), field.Height() / 2)};
        };
    };
    // Back on the Activate part, its own words.
    const auto activateSpeaks = [](Places& t) {
        t.input.move(t.form.cr[t.button]);
        EXPECT_TRUE(t.hint().startsWith(u"This is an Command Runner button - ")) << qPrintable(t.hint());
    };
    const auto scriptIcon = [](bool placesOnPage) {
        return [placesOnPage](Places& t) -> Target {
            t.scriptButton(placesOnPage);
            t.fromWebButton();
            return {&t.form.ButtIcon[t.button], Centre(t.form.ButtIcon[t.button])};
        };
    };
    const struct {
        const char* what;
        std::function<Target(Places&)> part;
        std::function<QString(Places&)> words;
        std::function<void(Places&)> clicked;
    } rows[] = {
        {"(Add a New Page), its caption",
         [](Places& t) -> Target {
             t.pageMenuFromEntry();
             return {&t.form.NewPageButtText, Centre(t.form.NewPageButtText)};
         },
         [&](Places&) { return addPageWords; }, addNewPage},
        {"(Add a New Page), right of its caption",
         [](Places& t) -> Target {
             t.pageMenuFromEntry();
             const forms::Label& caption = t.form.NewPageButtText;
             // The point is 6 pixels past the caption's right edge, in the coordinates of
             // NewPageButt, so the button itself is hit and not its caption.
             return {&t.form.NewPageButt,
                     QPointF(caption.Left() + caption.Width() + Px(6), t.form.NewPageButt.Height() / 2)};
         },
         [&](Places&) { return addPageWords; }, addNewPage},
        {"a Command Runner's field", runnerField(false), [&](Places&) { return RunnerWords; },
         [&](Places& t) {
             // The history stays shut; a command typed there runs by Enter.
             forms::ComboBox& field = t.form.CommandRunner[t.button];
             EXPECT_EQ(field.ListCount(), 0);
             // The program is listed as installed before Enter is pressed, and the size is
             // asserted before front(), which needs a non-empty list.
             t.os.starter.installed << QStringLiteral("xlogo");
             t.input.typeText(field, QStringLiteral("xlogo"));
             t.input.key(field, forms::vbKeyReturn);
             ASSERT_EQ(t.os.starter.started.size(), 1u);
             EXPECT_TRUE(t.os.starter.started.front().program.endsWith(u"xlogo"));
             activateSpeaks(t);
         }},
        {"a Command Runner's arrow", runnerField(true), [&](Places&) { return RunnerWords; },
         [&](Places& t) {
             // The history opened in the list.
             EXPECT_EQ(t.form.CommandRunner[t.button].ListCount(), 1);
             activateSpeaks(t);
         }},
        {"a folder box's history entry", historyEntry(false),
         [](Places& t) {
             return ListFolder + t.folderOf(t.parentEntry()) + QStringLiteral("\" in this box") + FolderActions;
         },
         toParentFolder},
        {"a folder box's history entry, its picture", historyEntry(true),
         [](Places& t) {
             return ListFolder + t.folderOf(t.parentEntry()) + QStringLiteral("\" in this box") + FolderActions;
         },
         toParentFolder},
        {"a folder box's history tray, right of the entries",
         [](Places& t) -> Target {
             t.folderBox();
             t.fromWebButton();
             forms::PictureBox& tray = t.form.FoldHistTray[t.lidx];
             // Near the tray's lower right corner, where the tray itself is hit and no entry; the
             // words there name the last entry's folder.
             return {&tray, QPointF(tray.Width() - Px(8), tray.Height() - Px(3))};
         },
         [](Places& t) {
             return ListFolder + t.folderOf(t.lastEntry()) + QStringLiteral("\" in this box and hide the folder list") +
                    FolderActions;
         },
         [](Places& t) {
             EXPECT_EQ(QDir::cleanPath(t.folderOf(t.lastEntry())), t.path("pwt"));
             EXPECT_FALSE(t.form.FolderList[t.lidx].Visible());
         }},
        {"a script on the page, the option to place its program's button off", scriptIcon(false),
         [](Places&) { return QStringLiteral("Click to activate \"startlogo.sh\"") + Help; },
         [](Places& t) {
             t.launchedWindowComes();
             EXPECT_EQ(t.buttonsOfWindow(201, t.page()), 0);
         }},
        {"a script on the page, the option to place its program's button on", scriptIcon(true),
         [](Places&) {
             return QStringLiteral("Click to activate \"startlogo.sh\" and place active button at the top of this "
                                   "page") +
                    Help;
         },
         [](Places& t) {
             t.launchedWindowComes();
             EXPECT_EQ(t.buttonsOfWindow(201, t.page()), 1);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A new form and temporary folder per row keep the pages, boxes and buttons made by one
        // click out of the next row.
        Places t;
        const auto [part, at] = row.part(t);
        // A fatal assertion in a helper returns from that helper alone, so the failure is asked
        // for here before the target is used.
        if (::testing::Test::HasFatalFailure())
            continue;
        const QString before = t.hint();
        // Taken before the click: a click on a history entry changes which entries parentEntry and
        // lastEntry find, and the words would then name another folder.
        const QString words = row.words(t);
        EXPECT_NE(before.toStdString(), words.toStdString());
        t.input.move(*part, at);
        forms::InputRouter& router = t.app.input();
        // Makes sure the pointer rests on the target and not on something that covers it;
        // otherwise the hint would belong to another control.
        ASSERT_EQ(router.hitTestScreen(router.pointer()).control, part);
        EXPECT_EQ(t.hint().toStdString(), words.toStdString());
        t.input.click(*part, at);
        row.clicked(t);
    }
}

} // namespace
