#include "FirstStartFixture.h"

#include "core/ListControls.h"
#include "support/PageInput.h"

#include "forms/ComboBox.h"
#include "forms/KeyCodes.h"
#include "forms/TextBox.h"

#include <QApplication>
#include <QWidget>

#include <functional>

// Text typed through an input method: the method takes the presses of the
// keys it composes with and hands on the text itself; only their releases
// come through. The Enter that commits the composition only commits; the
// next Enter does what Enter does in the field.
namespace {

struct Composing : FirstStart {
    PageInput pages{input, form};

    Composing()
    {
        form.Show();
        form.widget()->activateWindow();
        QApplication::processEvents();
    }

    // "nihongo" composed into the field, Space converting it, Enter
    // committing it.
    void composeNihongo(forms::Control& field)
    {
        const QString steps[] = {QStringLiteral("n"),       QStringLiteral("に"),    QStringLiteral("にh"),
                                 QStringLiteral("にほ"),    QStringLiteral("にほn"), QStringLiteral("にほんg"),
                                 QStringLiteral("にほんご")};
        const int keys[] = {'N', 'I', 'H', 'O', 'N', 'G', 'O'};
        for (int i = 0; i < 7; ++i)
            input.composeKey(field, keys[i], steps[i]);
        input.composeKey(field, forms::vbKeySpace, QStringLiteral("日本語"));
        input.composeKey(field, forms::vbKeyReturn, {}, QStringLiteral("日本語"));
    }
};

const QString Composed = QStringLiteral("日本語");

// The sample web button's nickname editor, opened by a hold and emptied.
forms::Control& OpenNicknameEditor(Composing& t)
{
    forms::Label& nick = t.form.ButtNickname[ButtonNamed(t.form, u"Example Web Site")];
    const QPointF on(nick.Width() / 4, nick.Height() / 2);
    t.input.press(nick, on);
    t.services.clock.advance(600);
    t.input.release(nick, on);
    EXPECT_TRUE(t.form.EditNickname.Visible());
    t.input.key(t.form.EditNickname, forms::vbKeyA, forms::vbCtrlMask);
    t.input.key(t.form.EditNickname, forms::vbKeyBack);
    return t.form.EditNickname;
}

// Each field that acts on Enter, opened as a user opens it; whether its
// Enter has acted, and what shows that it acted on the whole text.
const struct Field {
    const char* what;
    std::function<forms::Control&(Composing&)> open;
    std::function<bool(Composing&)> acted;
    std::function<QString(Composing&)> taken;
} Fields[] = {
    {"a Command Runner",
     [](Composing& t) -> forms::Control& {
         const int b = t.pages.dragFancyButton(QStringLiteral("Command Runner"), t.page(), QPointF(300, 300));
         forms::ComboBox& runner = t.form.CommandRunner[b];
         t.os.starter.installed << QStringLiteral("echo");
         t.input.click(runner);
         t.input.typeText(runner, QStringLiteral("echo "));
         return runner;
     },
     [](Composing& t) { return !t.os.starter.started.empty(); },
     [](Composing& t) {
         const auto& started = t.os.starter.started;
         return started.empty() ? QString() : started.back().arguments.join(u' ');
     }},
    {"the new page's name",
     [](Composing& t) -> forms::Control& {
         t.pages.popPageMenu();
         t.input.click(t.form.NewPageButtText);
         EXPECT_TRUE(t.form.EditOrAddPage.Visible());
         return t.form.EditOrAddPage;
     },
     [](Composing& t) { return !t.form.EditOrAddPage.Visible(); },
     [](Composing& t) { return t.form.PageMenuItemText[core::GetCurrentPage(t.form)].Caption(); }},
    {"a nickname editor", OpenNicknameEditor, [](Composing& t) { return !t.form.EditNickname.Visible(); },
     [](Composing& t) { return t.form.ButtNickname[ButtonNamed(t.form, Composed)].Tag; }},
    {"the page heading's editor",
     [](Composing& t) -> forms::Control& {
         t.holdHeading();
         EXPECT_TRUE(t.form.EditComp1.Visible());
         t.input.key(t.form.EditComp1, forms::vbKeyA, forms::vbCtrlMask);
         t.input.key(t.form.EditComp1, forms::vbKeyBack);
         return t.form.EditComp1;
     },
     [](Composing& t) { return !t.form.EditComp1.Visible(); },
     [](Composing& t) { return t.form.PageMenuItemText[core::GetCurrentPage(t.form)].Caption(); }},
};

TEST(ComposedEnter, CommitsOnlyAndTheNextEnterActs)
{
    for (const Field& field : Fields) {
        SCOPED_TRACE(field.what);
        Composing t;
        forms::Control& text = field.open(t);
        t.composeNihongo(text);
        EXPECT_FALSE(field.acted(t)) << "the Enter that committed acted";
        t.input.key(text, forms::vbKeyReturn);
        EXPECT_TRUE(field.acted(t)) << "the next Enter did not act";
        EXPECT_TRUE(field.taken(t).endsWith(Composed)) << field.taken(t).toStdString();
        t.form.Unload();
    }
}

// A text the input method commits widens the nickname editor to it at once,
// as a typed text does: the whole name shows, its first letters too.
TEST(ComposedEnter, TheNicknameEditorFollowsTheTextCommitted)
{
    Composing t;
    forms::Control& editor = OpenNicknameEditor(t);
    const QString name = QStringLiteral("日本語の長いボタンの名前").repeated(4);
    t.input.composeKey(editor, forms::vbKeyReturn, {}, name);
    EXPECT_TRUE(t.form.EditNickname.Visible());
    EXPECT_GE(t.form.EditNickname.Width(), t.form.TextWidth(name));
}

} // namespace
