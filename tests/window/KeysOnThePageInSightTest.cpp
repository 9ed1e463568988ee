#include "FirstStartFixture.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "lifecycle/Lifecycle.h"
#include "support/PageInput.h"

#include "forms/ComboBox.h"
#include "forms/KeyCodes.h"
#include "forms/ListView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace {

constexpr int KeyF2 = 113;

// The program after its first start, shown and active, with a second page
// "Errands" and the sample page on screen again; on the sample page a folder
// box of a folder holding "a.txt", a Command Runner, a page button to
// "Errands", the page's Available Actions box and the sample web button
// whose nickname is edited; the right ZipLine presses a page button on
// "Errands". Each is made as a user makes it.
struct PageInSight : FirstStart {
    QTemporaryDir dir;
    int sample = 0, errands = 0, box = 0, runner = 0, renamed = 0, actions = 0;

    PageInSight()
    {
        form.Show();
        form.widget()->activateWindow();
        QApplication::processEvents();
        sample = core::GetCurrentPage(form);
        AddPageNamed(form, QStringLiteral("Errands"));
        errands = core::GetCurrentPage(form);
        // A button on "Errands" that the right ZipLine turns to, dragged
        // there by its own button.
        const int zipped = dropPageEntry(errands, QPointF(300, 600));
        services.clock.advance(form.TimerAA.Interval());
        EXPECT_TRUE(form.zipR.isShowing());
        forms::PictureBox& zippedBody = form.ButtTray[zipped];
        input.press(zippedBody, QPointF(300, 150));
        input.move(zippedBody, QPointF(300, 450));
        input.move(form.zipR);
        input.release(form.zipR);
        turnTo(sample);

        QFile(dir.filePath(QStringLiteral("a.txt"))).open(QIODevice::WriteOnly);
        os.files.addRealTree(dir.path());
        // Right of where the page's Available Actions box opens, so that a
        // click on its filter reaches the filter.
        QMimeData folder;
        folder.setUrls({QUrl::fromLocalFile(dir.path())});
        input.oleDrop(form.BoxxArea[sample], folder, QPointF(3600, 300));
        box = form.NewBoxxIdx;
        EXPECT_EQ(core::BoxxKindOf(form, box), core::KindFolder);
        runner = dragFancyButton(QStringLiteral("Command Runner"), QPointF(300, 300));
        dropPageEntry(errands, QPointF(300, 900));
        renamed = ButtonNamed(form, u"Example Web Site");
        // The page's Available Actions box, kept open, offers its clone.
        input.click(form.InfoCaption, QPointF(form.viewer.Left() / 2, form.InfoCaption.Height() / 2),
                    forms::vbRightButton);
        services.clock.advance(200);
        actions = form.NewBoxxIdx;
        EXPECT_TRUE(form.CompActionBoxx_Clon.exists(actions));
        input.click(form.CloseBoxx[actions]);
        EXPECT_EQ(form.CloseBoxx[actions].Value(), forms::vbUnchecked);
        // The ZipLines are windows of their own: the main window is the
        // one the user works in.
        form.widget()->activateWindow();
        QApplication::processEvents();
        EXPECT_TRUE(form.widget()->isActiveWindow());
    }

    // Page p's PageMenu entry dragged onto the Button Section in sight: a
    // page button for p at the drop.
    int dropPageEntry(int p, QPointF at)
    {
        popPageMenu();
        forms::Label& entry = form.PageMenuItemText[p];
        input.press(entry, QPointF(30, 60));
        input.move(entry, QPointF(30, 200));
        input.move(page(), at);
        input.release(page(), at);
        EXPECT_TRUE(core::IsPageButton(form, form.NewBidx));
        return form.NewBidx;
    }
    // The kind's entry of the sample "Fancy Buttons" box dragged onto the
    // Button Section in sight.
    int dragFancyButton(const QString& kind, QPointF at)
    {
        return PageInput{input, form}.dragFancyButton(kind, page(), at);
    }

    // A secondary click on the Button Section.
    void popPageMenu()
    {
        input.click(form.viewer, QPointF(60, 500), forms::vbRightButton);
        services.clock.advance(200);
    }
    void turnTo(int p)
    {
        popPageMenu();
        input.click(form.PageMenuItemText[p]);
        ASSERT_EQ(core::GetCurrentPage(form), p);
    }
    QString marker() const { return dir.filePath(QStringLiteral("ran")); }

    // What stray keys could change or start: the folder's names, every note,
    // filter, command, nickname and page name, and the programs started.
    std::map<std::string, std::string> writing() const
    {
        std::map<std::string, std::string> out;
        out["folder"] = QDir(dir.path()).entryList({QStringLiteral("*.txt")}, QDir::Files).join(u'|').toStdString();
        const auto add = [&out](const char* what, int i, const QString& text) {
            out[what + std::to_string(i)] = text.toStdString();
        };
        for (int i : form.ButtText.indices())
            add("note ", i, form.ButtText[i].Text());
        for (int i : form.Filter.indices())
            add("filter ", i, form.Filter[i].Text());
        for (int i : form.CommandRunner.indices())
            add("command ", i, form.CommandRunner[i].Text());
        for (int i : form.ButtNickname.indices())
            add("nickname ", i, form.ButtNickname[i].Tag);
        for (int i : form.PageMenuItemText.indices())
            add("page ", i, form.PageMenuItemText[i].Caption());
        out["started"] = std::to_string(os.starter.started.size());
        out["marker"] = QFile::exists(marker()) ? "made" : "absent";
        return out;
    }
};

using Step = std::function<void(PageInSight&)>;

// Each kind of field that takes keys, opened on the sample page with a
// user's clicks and keys, and left holding the keyboard.
const struct Field {
    const char* what;
    Step open;
} Fields[] = {
    {"a box rename editor",
     [](PageInSight& t) {
         forms::ListView& list = t.form.FileList[t.box];
         const double row = forms::ListView::RowPixels * forms::Px();
         t.input.click(list, QPointF(list.Width() / 3, forms::ListView::HeaderPixels * forms::Px() + row / 2));
         t.input.key(list, KeyF2);
         t.input.key(list, forms::vbKeyA, forms::vbCtrlMask);
         t.input.typeText(list, QStringLiteral("renamed.txt"));
     }},
    {"the page heading editor",
     [](PageInSight& t) {
         t.holdHeading();
         ASSERT_TRUE(t.form.EditComp1.Visible());
         t.input.typeText(t.form.EditComp1, QStringLiteral("Renamed"));
     }},
    {"a Text Block note",
     [](PageInSight& t) {
         int note = 0;
         for (int i : t.form.ButtText.indices())
             if (i > 0 && t.form.ButtText[i].isShowing())
                 note = i;
         ASSERT_NE(note, 0) << "the sample page holds a Text Block";
         t.input.click(t.form.ButtText[note]);
         t.input.typeText(t.form.ButtText[note], QStringLiteral("note"));
     }},
    {"a box filter",
     [](PageInSight& t) {
         t.input.click(t.form.Filter[t.box]);
         t.input.typeText(t.form.Filter[t.box], QStringLiteral("a"));
     }},
    {"a Command Runner",
     [](PageInSight& t) {
         forms::ComboBox& combo = t.form.CommandRunner[t.runner];
         t.input.click(combo);
         t.input.typeText(combo, QStringLiteral("touch ") + t.marker());
         t.input.key(combo, forms::vbKeyDelete);
     }},
    {"a nickname editor",
     [](PageInSight& t) {
         forms::Label& nick = t.form.ButtNickname[t.renamed];
         // The Button Section scrolled by its down arrow until the button is
         // in sight, its notes making the page taller than the viewport.
         const forms::PictureBox& button = t.form.ButtTray[t.renamed];
         while (t.page().Top() + button.Top() + button.Height() > t.form.SidePanelTray_tray.Height() &&
                t.form.Bpanel_down.Visible())
             t.input.click(t.form.Bpanel_down);
         t.input.press(nick, QPointF(nick.Width() / 4, nick.Height() / 2));
         t.services.clock.advance(600);
         t.input.release(nick, QPointF(nick.Width() / 4, nick.Height() / 2));
         ASSERT_TRUE(t.form.EditNickname.isShowing());
         t.input.typeText(t.form.EditNickname, QStringLiteral("Renamed"));
     }},
};

// Each way the user changes the page in sight away from the sample page, and
// who then holds the keyboard: the window, or a box in sight that the way
// clicked. The InfoBar's and "...More Options"' clicks wait while the heading
// editor is open.
const struct Way {
    const char* what;
    Step turn;
    std::function<forms::Control&(PageInSight&)> holder = {};
    bool whileTheHeadingIsEdited = true;
} Ways[] = {
    {"the PageMenu", [](PageInSight& t) { t.turnTo(t.errands); }},
    {"a drop from another program on a PageMenu entry",
     [](PageInSight& t) {
         t.popPageMenu();
         QMimeData text;
         text.setText(QStringLiteral("shopping list"));
         const QPointF at(t.form.PageMenuItem[t.errands].Width() - 200, 100);
         t.input.oleOver(t.form.PageMenuItem[t.errands], text, at);
         t.input.oleDrop(t.form.PageMenuItem[t.errands], text, at);
     }},
    {"the page removed",
     [](PageInSight& t) {
         t.popPageMenu();
         forms::Label& entry = t.form.PageMenuItemText[t.sample];
         t.input.press(entry, QPointF(30, 60));
         t.input.move(entry, QPointF(30, 200));
         t.input.move(t.form.RecyclePic);
         t.input.release(t.form.RecyclePic);
         ASSERT_FALSE(t.form.BoxxArea.exists(t.sample));
     }},
    {"a page imported",
     [](PageInSight& t) {
         const QString file = t.dir.filePath(QStringLiteral("page.pmp"));
         t.services.prompt.expect(QStringLiteral("Always check the InfoBar"));
         t.input.click(t.form.BigButton);
         t.services.clock.advance(200);
         t.input.key(t.form.ConfigForm.PageFileLocText, 'D', forms::vbCtrlMask);
         t.input.typeText(t.form.ConfigForm.PageFileLocText, file);
         // The page button to "Errands" is left out of the page file.
         t.services.prompt.expect(QStringLiteral("Only page buttons that refer to the current page"));
         t.services.prompt.expect(QStringLiteral("saved."));
         t.input.click(t.form.ConfigForm.ExportButt);
         ASSERT_TRUE(t.services.prompt.allAnswered());
         t.os.files.addFile(file);
         t.input.click(t.form.ConfigForm.ImportButt);
         t.input.click(t.form.ConfigForm.StuffBack);
     },
     {},
     false},
    {"the page cloned",
     [](PageInSight& t) {
         forms::Control& row = t.form.CompActionBoxx_Clon[t.actions];
         t.input.press(row);
         t.input.release(row);
     },
     // The click made a box of the page in sight current: it holds the keys
     // that move it.
     [](PageInSight& t) -> forms::Control& {
         forms::Control* box = t.app.focusControl();
         const bool inSight =
             box && box->Name() == u"Boxx" && box->container() == &t.form.BoxxArea[core::GetCurrentPage(t.form)];
         return inSight ? *box : t.form;
     }},
    {"a page button chosen in CLIF, closed by Esc",
     [](PageInSight& t) {
         t.input.click(t.form.InfoCaption, QPointF(300, 100));
         t.services.clock.advance(200);
         t.input.typeText(t.form.InfoText, QStringLiteral("Errands"));
         t.services.clock.advance(200);
         t.input.key(t.form.InfoText, forms::vbKeyReturn);
         t.input.key(t.form.InfoText, forms::vbKeyEscape);
     },
     {},
     false},
    {"a ZipLine double clicked, the CLIF its click opened closed by Esc",
     [](PageInSight& t) {
         t.input.dblClick(t.form.zipR);
         t.input.key(t.form.InfoText, forms::vbKeyEscape);
     }},
};

// A field on the page turned away from keeps no keys: letters and Enter
// typed on the page in sight change no file, note, filter, command or name
// and start nothing, and the window holds the keyboard in the program's eyes
// and the toolkit's. A rename left open ends as a click elsewhere ends it.
void ExpectNoKeysReachTheField(const Field& field, const Way& way)
{
    PageInSight t;
    field.open(t);
    ASSERT_NE(t.app.focusControl(), &t.form) << "the field holds the keyboard";
    way.turn(t);
    // The ZipLines never take the keyboard on a desktop; the headless
    // platform makes one the active window when it shows again.
    t.form.widget()->activateWindow();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_NE(core::GetCurrentPage(t.form), t.sample);
    EXPECT_FALSE(t.form.EditComp1.Visible()) << "the heading editor ended";
    forms::Control& holder = way.holder ? way.holder(t) : t.form;
    EXPECT_TRUE(holder.isShowing());
    EXPECT_EQ(t.app.focusControl(), &holder)
        << (t.app.focusControl() ? t.app.focusControl()->Name().toStdString() : "nothing");
    EXPECT_EQ(QApplication::focusWidget(), holder.widget());
    const auto before = t.writing();
    EXPECT_TRUE(before.at("folder") == "a.txt" || before.at("folder") == "renamed.txt") << before.at("folder");
    for (int key : {int(forms::vbKeyA) + 23, int(forms::vbKeyA) + 24, int(forms::vbKeyReturn)})
        t.input.key(t.form, key);
    QApplication::processEvents();
    std::string changed;
    for (const auto& [what, now] : t.writing())
        if (before.at(what) != now)
            changed += what + ": \"" + before.at(what) + "\" is \"" + now + "\"; ";
    EXPECT_EQ(changed, "");
    EXPECT_FALSE(QFile::exists(t.marker()));
    t.form.DataLoaded = false;
}

TEST(KeysOnThePageInSight, AFieldOnAPageTurnedAwayFromTakesNoKeys)
{
    for (const Way& way : Ways)
        for (const Field& field : Fields) {
            if (&field == &Fields[1] && !way.whileTheHeadingIsEdited)
                continue;
            SCOPED_TRACE(std::string(field.what) + " before " + way.what);
            ExpectNoKeysReachTheField(field, way);
        }
}

// A nickname edit left open on a page turned away from looks ready when its
// page is back in sight, and is: the keys typed then go into it, and Enter
// keeps the name.
TEST(KeysOnThePageInSight, ANicknameEditLeftOpenTakesTheKeysWhenItsPageIsBackInSight)
{
    const Field& nickname = Fields[std::size(Fields) - 1];
    ASSERT_STREQ(nickname.what, "a nickname editor");
    PageInSight t;
    nickname.open(t);
    t.turnTo(t.errands);
    t.input.key(t.form, forms::vbKeyA + 25);
    t.input.key(t.form, forms::vbKeyReturn);
    t.turnTo(t.sample);
    ASSERT_TRUE(t.form.EditNickname.isShowing());
    EXPECT_EQ(t.app.focusControl(), &t.form.EditNickname);
    EXPECT_EQ(QApplication::focusWidget(), t.form.EditNickname.widget());
    for (int key : {int(forms::vbKeyA) + 16, int(forms::vbKeyA) + 16, int(forms::vbKeyReturn)})
        t.input.key(t.form, key);
    EXPECT_FALSE(t.form.EditNickname.Visible()) << "Enter ended the edit";
    EXPECT_EQ(t.form.ButtNickname[t.renamed].Tag.toStdString(), "Renamedqq");
    t.form.DataLoaded = false;
}

// A start on another page than the sample page's notes: the window holds the
// keyboard, and letters and Enter change no note.
TEST(KeysOnThePageInSight, AStartOnAnotherPageLeavesTheKeyboardWithTheWindow)
{
    DataFolder data;
    {
        StartedForm first;
        first.start();
        ASSERT_TRUE(first.started);
        lifecycle::TimerAA_Timer(first.form);
        AddPageNamed(first.form, QStringLiteral("Errands"));
        first.form.Unload();
    }
    StartedForm again;
    again.start();
    ASSERT_TRUE(again.started);
    core::BaseForm& form = again.form;
    lifecycle::TimerAA_Timer(form);
    ASSERT_EQ(form.PageMenuItemText[core::GetCurrentPage(form)].Caption(), QStringLiteral("Errands"));
    form.Show();
    form.widget()->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(again.app.focusControl(), &form);
    EXPECT_EQ(QApplication::focusWidget(), form.widget());
    const auto notes = [&form] {
        QStringList out;
        for (int i : form.ButtText.indices())
            out << form.ButtText[i].Text();
        return out;
    };
    const QStringList before = notes();
    forms::InputSim input(again.app);
    for (int key : {int(forms::vbKeyA) + 23, int(forms::vbKeyA) + 24, int(forms::vbKeyReturn)})
        input.key(form, key);
    EXPECT_EQ(notes(), before);
    form.DataLoaded = false;
}

} // namespace
