#include "PressFixture.h"

#include "buttons/ButtonLayout.h"
#include "core/BaseForm.h"

#include "forms/App.h"
#include "forms/DataObject.h"
#include "forms/KeyCodes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

using forms::Control;
using forms::Handlers;

// Records what reaches the body's handlers.
struct ButtonParts : PressFixture {
    ButtonParts()
    {
        b = button(5, 0, QStringLiteral("/x/a"), form.SidePanelTray[1]);
        Handlers& body = form.ButtTray.on();
        const auto record = [this](const char* what) {
            return [this, what](Control& c, int, int, double X, double Y) {
                got << QStringLiteral("%1 %2 %3,%4").arg(QLatin1String(what)).arg(c.Index()).arg(X).arg(Y);
            };
        };
        body.MouseDown = record("down");
        body.MouseMove = record("move");
        body.MouseUp = record("up");
        body.DragDrop = [this](Control& c, Control&, double X, double Y) {
            got << QStringLiteral("drop %1 %2,%3").arg(c.Index()).arg(X).arg(Y);
        };
        body.DragOver = [this](Control& c, Control&, double X, double Y, int) {
            got << QStringLiteral("over %1 %2,%3").arg(c.Index()).arg(X).arg(Y);
        };
        body.OLEDragDrop = [this](Control& c, forms::DataObject&, int&, int, int, double X, double Y) {
            got << QStringLiteral("ole %1 %2,%3").arg(c.Index()).arg(X).arg(Y);
        };
    }

    // A press, a move and a release on a control, at points of its own.
    void pressMoveRelease(Control& part, QPointF down, QPointF up)
    {
        input.press(part, down);
        input.move(part, up);
        input.release(part, up);
    }

    int b = 0;
    QStringList got;
};

TEST_F(ButtonParts, EachPartPassesItsEventsToTheBodyInTheBodysFrame)
{
    form.Show();
    form.ButtIcon[b].Move(120, 60);
    form.ButtFullname[b].Move(0, 100, 105, 195);
    form.ButtNickname[b].Move(30, 450);
    // The running mark lies on the body, the calendar's label on the icon.
    form.cr.load(b).setContainer(form.ButtTray[b]);
    form.cr[b].Move(900, 100);
    form.cr[b].setVisible(true);
    form.CalLabel.load(b).setContainer(form.ButtIcon[b]);
    form.CalLabel[b].Move(30, 40);
    form.CalLabel[b].setVisible(true);
    const struct {
        const char* what;
        Control& part;
        QStringList got;
    } cases[] = {
        {"icon", form.ButtIcon[b], {"down 5 135,75", "move 5 150,75", "up 5 150,75"}},
        {"full name", form.ButtFullname[b], {"down 5 15,115", "move 5 30,115", "up 5 30,115"}},
        {"running mark", form.cr[b], {"down 5 915,115", "move 5 930,115", "up 5 930,115"}},
        {"calendar label", form.CalLabel[b], {"down 5 165,115", "move 5 180,115", "up 5 180,115"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        got.clear();
        pressMoveRelease(c.part, QPointF(15, 15), QPointF(30, 15));
        EXPECT_EQ(got, c.got);
    }
    // The name's press starts the hold that renames and draws the name
    // pressed, a pixel down and right; its release ends the hold and reaches
    // the body.
    got.clear();
    pressMoveRelease(form.ButtNickname[b], QPointF(15, 15), QPointF(30, 15));
    EXPECT_FALSE(form.TimerBut.Enabled());
    EXPECT_EQ(got.last(), QStringLiteral("up 5 75,480"));
}

// Another button dragged over the icon and dropped there, then a drop from
// another program.
TEST_F(ButtonParts, DragsAndDropsArriveTranslatedToo)
{
    form.Show();
    form.ButtIcon[b].Move(120, 60);
    forms::Control& icon = form.ButtIcon[b];
    button(6, 0, QStringLiteral("/x/b"), form.SidePanelTray[1], 3000);
    form.ButtTray[6].Drag(forms::vbBeginDrag);
    input.move(icon, QPointF(15, 30));
    input.release(icon, QPointF(15, 30));
    QMimeData data;
    data.setText(QStringLiteral("dropped"));
    input.oleDrop(icon, data, QPointF(15, 30));
    // Each drop ends with the icon, under the resting pointer, told so.
    EXPECT_EQ(got, (QStringList{"over 5 135,90", "drop 5 135,90", "move 5 135,90", "ole 5 135,90", "move 5 135,90"}));
}

TEST_F(ButtonParts, TheMiniatureConvertsFromItsOwnScale)
{
    forms::PictureBox& mini = buttons::LoadedButtDT(form, b);
    mini.Move(300, 60, 600, 450);
    mini.setVisible(true);
    // A point in the middle of its scale is the middle of the miniature in twips.
    input.press(mini, QPointF(mini.ScaleWidth() / 2, mini.ScaleHeight() / 2));
    input.release(mini, QPointF(mini.ScaleWidth() / 2, mini.ScaleHeight() / 2));
    QMimeData data;
    data.setText(QStringLiteral("dropped"));
    input.oleDrop(mini, data, QPointF(mini.ScaleWidth() / 4, mini.ScaleHeight() / 4));
    EXPECT_EQ(got, (QStringList{"down 5 600,285", "up 5 600,285", "ole 5 450,172.5"}));
}

// A press on a Text Block's text edits it; the body hears only a secondary
// press and the release of a drag that ends below the text.
TEST_F(ButtonParts, TextBlockKeepsPressesOnItsText)
{
    form.Show();
    const int block = button(9, 10, QStringLiteral("Text Block"), form.SidePanelTray[1]);
    forms::TextBox& text = form.ButtText[block];
    ASSERT_TRUE(text.Visible());
    const QPointF on(text.Width() / 2, text.Height() / 2);
    const QPointF below(text.Width() / 2, text.Top() + text.Height() + 60);
    const QString x = QString::number(on.x());
    const struct {
        const char* what;
        int button;
        QPointF releaseAt;
        QStringList got;
    } cases[] = {
        {"primary, released on the text", forms::vbLeftButton, on, {}},
        // The body, under the pointer once the press ends, is told so.
        {"primary, dragged below the text",
         forms::vbLeftButton,
         below,
         {"up 9 " + x + "," + QString::number(below.y()), "move 9 " + x + "," + QString::number(below.y())}},
        {"secondary",
         forms::vbRightButton,
         on,
         {"down 9 " + x + "," + QString::number(on.y()), "up 9 " + x + "," + QString::number(on.y())}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        got.clear();
        input.press(text, on, c.button);
        input.move(text, c.releaseAt);
        input.release(text, c.releaseAt, c.button);
        EXPECT_EQ(got, c.got) << qPrintable(got.join(u"; "));
    }
}

TEST_F(ButtonParts, StripAreaPassesItsPressToTheStripsButton)
{
    forms::PictureBox& members = strip(7, form.SidePanelTray[1]);
    form.Show();
    members.Move(15, 30);
    input.press(members, QPointF(105, 105));
    EXPECT_EQ(got, QStringList{"down 7 120,135"});
}

using StripArea = PressFixture;

// The strip's empty area above its members' names holds the Caddie and says
// what a click on the background does; its lowest 4 pixels do neither.
TEST_F(StripArea, TheEmptyAreaAboveTheNamesHoldsTheCaddie)
{
    form.Show();
    forms::PictureBox& members = strip(7, form.SidePanelTray[1], 600);
    button(8, 0, QStringLiteral("/x/m"), members, 100);
    const double px = form.app().env().screen->TwipsPerPixelY();
    const QPointF band(2800, members.Top() + members.Height() - 2 * px);
    ASSERT_LT(band.y(), members.Height()) << "the band lies in the strip";

    form.InfoCaption.setCaption(QStringLiteral("-"));
    input.move(members, band);
    EXPECT_NE(form.Floater.container(), &members);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("-"));

    input.move(members, QPointF(2800, 2 * px));
    EXPECT_EQ(form.Floater.container(), &members);
    EXPECT_TRUE(form.InfoCaption.Caption().startsWith(QStringLiteral("Click")))
        << qPrintable(form.InfoCaption.Caption());
}

TEST_F(ButtonParts, KeysOnTheBodyAreRemembered)
{
    const struct {
        int code;
        const char* lastKey;
    } cases[] = {{'3', "3"}, {'9', "9"}, {'0', "48"}, {'A', "65"}, {13, "13"}};
    for (const auto& c : cases) {
        input.key(form.ButtTray[b], c.code);
        EXPECT_EQ(form.LastKey, QLatin1String(c.lastKey));
    }
}

} // namespace

namespace {

// A text pasted into a Text Block is told at once what the file keeps of it,
// in letters as the user counts them (an emoji is one), quoting the last 20
// kept; a hover over the text says the same.
TEST_F(ButtonParts, TextBlockTextTellsHowMuchOfItIsSaved)
{
    form.Show();
    const int block = button(9, 10, QStringLiteral("Text Block"), form.SidePanelTray[1]);
    forms::TextBox& text = form.ButtText[block];
    const auto letters = [](int length) {
        QString out;
        for (int i = 0; i < length; ++i)
            out += QChar(u'a' + i % 26);
        return out;
    };
    const QString e = QString::fromUtf8("é");
    const QString emoji = QString::fromUtf8("😀");
    const QString room = QStringLiteral("This is a Text Block Button which can be used to store up to 512 bytes of "
                                        "plain text (a letter outside A to Z takes two to four). There are %1 bytes "
                                        "of storage left.");
    const QString kept =
        QStringLiteral("Only the first %1 characters of this Text Block are saved (512 bytes). Anything after \"%2\" "
                       "will not be saved.");
    // The file keeps 512 bytes: as many letters, or a half or a quarter as
    // many of two or four bytes.
    const struct {
        QString text, hint;
    } cases[] = {
        {letters(500), room.arg(12)},
        {letters(512), room.arg(0)},
        {letters(513), kept.arg(512).arg(QStringLiteral("yzabcdefghijklmnopqr"))},
        {e.repeated(255), room.arg(2)},
        {e.repeated(256), room.arg(0)},
        {e.repeated(300) + QStringLiteral("END"), kept.arg(256).arg(e.repeated(20))},
        {QStringLiteral("a") + e.repeated(256), kept.arg(256).arg(e.repeated(20))},
        {emoji.repeated(127) + QStringLiteral("abcd"), room.arg(0)},
        {emoji.repeated(130) + QStringLiteral("END"), kept.arg(128).arg(emoji.repeated(20))},
        {QStringLiteral("abc") + emoji.repeated(128), kept.arg(130).arg(emoji.repeated(20))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.right(8).toStdString());
        input.click(text, QPointF(15, 15));
        input.key(text, 'D', forms::vbCtrlMask);
        QGuiApplication::clipboard()->setText(c.text);
        input.key(text, 'V', forms::vbCtrlMask);
        ASSERT_EQ(text.Text(), c.text);
        EXPECT_EQ(form.InfoCaption.Caption(), c.hint) << "when pasted";
        input.move(text, QPointF(15, 15));
        EXPECT_EQ(form.InfoCaption.Caption(), c.hint) << "on the hover";
        EXPECT_TRUE(got.isEmpty()) << "the text box keeps its moves";
    }
    QGuiApplication::clipboard()->clear();
}

} // namespace
