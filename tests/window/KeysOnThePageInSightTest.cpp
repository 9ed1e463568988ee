#include "PageInSightFixture.h"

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

// Each way the user changes the page in sight away from the sample page, and
// who then holds the keyboard: the window, or a box in sight that the way
// clicked.
const struct Way {
    const char* what;
    Step turn;
    std::function<forms::Control&(PageInSight&)> holder = {};
} Ways[] = {
    {"the PageMenu", [](PageInSight& t) { t.turnTo(t.errands); }},
    {"a drop from another program on a PageMenu entry",
     [](PageInSight& t) {
         t.popPageMenu();
         QMimeData text;
         text.setText(QStringLiteral("shopping list"));
         // Near the right end of the row in sight: an entry reaches past it.
         const QPointF at(t.form.PageMenuTray.Width() - t.form.PageMenuItem[t.errands].Left() - 200, 100);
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
     }},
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
     }},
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
