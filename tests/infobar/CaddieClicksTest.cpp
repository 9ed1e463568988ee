#include "infobar/CaddieFixture.h"

#include "boxes/Boxes.h"
#include "core/BoxxModel.h"
#include "core/DataDirectory.h"
#include "engine/Engine.h"
#include "pages/Pages.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

struct CaddieClicks : CaddieFixture {
    CaddieClicks()
    {
        os.files.addFile(file);
        markSeen();
    }

    // The Caddie offers text over tray, with the pointer resting on it.
    void offer(const QString& text, forms::Control& tray, double y = 3000)
    {
        copy(text);
        over(tray, 600, y);
    }
    void clickContent(int button = forms::vbLeftButton) { input.click(form.Floater, contentHalf(), button); }

    // The pointer comes to rest at `to` over tray, moving from `from`.
    struct Rest {
        const char* what;
        double from, to, y;
        bool makes;
    };
    // The InfoBar offers to make what the Caddie holds only where a click
    // makes it; then the user clicks there.
    void restAndClick(forms::PictureBox& tray, const Rest& r)
    {
        over(tray, r.from, r.y);
        over(tray, r.to, r.y);
        EXPECT_TRUE(form.Floater.Visible());
        EXPECT_EQ(form.Floater.container(), &tray);
        const QString hint = form.InfoCaption.Caption();
        const bool offered = hint.startsWith(QStringLiteral("Click to create a "));
        EXPECT_EQ(offered, r.makes) << hint.toStdString();
        input.click(tray, QPointF(r.to, r.y));
    }

    const QString file = QStringLiteral("/home/u/Annual Report.txt");
};

// A click on the content makes one button at the Caddie's height in the tray
// under it, a stored item for a path or a web address, a Text Block for
// other text; the same content makes another button at the next click.
TEST_F(CaddieClicks, ContentBecomesAButton)
{
    os.http.titles[QUrl(QStringLiteral("https://example.org/"))] = {platform::TitleOutcome::Found,
                                                                    QStringLiteral("Example")};
    const QString placeholder = core::PMDirectory() + QLatin1String(core::HtmIconFileName);
    struct Case {
        const char* what;
        QString text;
        QString cls, kind, nickname, fullname;
    };
    const Case cases[] = {
        {"file", file, "0", file, "Annual Report.txt", file},
        {"web address", "https://example.org/", "0", placeholder, "Example", "https://example.org/"},
        {"text", "two\nlines", "10", "Text Block", "Text Block", "two\nlines"},
    };
    for (forms::PictureBox* tray : {&form.SidePanelTray[1], &form.AllStoredTray}) {
        const bool stored = tray == &form.AllStoredTray;
        for (const Case& c : cases) {
            SCOPED_TRACE(tray->Name().toStdString() + " " + c.what);
            copy(c.text);
            // The second click, with no new copy, in the gap below the first button.
            for (int click = 0; click < 2; ++click) {
                over(*tray, 600, (stored ? 300 : 1500) + click * (stored ? 900 : 3000));
                const double top = form.Floater.Top();
                clickContent();
                const std::vector<int> made = newButtons();
                ASSERT_EQ(made.size(), 1u);
                const int b = made.front();
                EXPECT_EQ(form.ButtTray[b].container(), tray);
                EXPECT_EQ(form.ButtTray[b].Tag, c.cls);
                EXPECT_EQ(form.ButtIcon[b].Tag, c.kind);
                EXPECT_EQ(form.ButtNickname[b].Tag, c.nickname);
                EXPECT_EQ(form.ButtFullname[b].Tag, c.fullname);
                EXPECT_NEAR(form.ButtTray[b].Top(), top, 3 * px);
                if (c.cls == u"10") {
                    EXPECT_EQ(form.ButtText[b].Text(), c.text);
                }
            }
            // The next case starts from an empty tray.
            const auto made = form.ButtTray.indices();
            for (int b : made)
                if (b > 0) {
                    engine::RemoveButton(form, b, 1, false);
                    seen.erase(b);
                }
        }
    }
}

// A bare name is text, even when the working folder holds a file of that
// name: the program never reads it against its own working folder.
TEST_F(CaddieClicks, ABareNameIsATextBlock)
{
    QTemporaryDir working;
    QFile(working.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    os.files.addRealTree(working.path());
    const QString before = QDir::currentPath();
    QDir::setCurrent(working.path());
    offer(QStringLiteral("notes.txt"), form.SidePanelTray[1]);
    clickContent();
    QDir::setCurrent(before);
    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(form.ButtIcon[made.front()].Tag, QStringLiteral("Text Block"));
}

// A web-address button never shows a site icon an earlier button of its
// index left behind.
TEST_F(CaddieClicks, WebButtonDropsAStaleSiteIcon)
{
    offer(QStringLiteral("https://example.org/"), form.SidePanelTray[1]);
    const int next = form.ButtTray.indices().back() + 1;
    const QString stale = core::PMDirectory() + QStringLiteral("cache/_PMfav%1.ico").arg(next);
    QFile f(stale);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    clickContent();
    ASSERT_EQ(newButtons(), std::vector<int>{next});
    EXPECT_FALSE(QFile::exists(stale));
}

// Over a Box Section a path makes a current folder box at the Caddie; a web
// address or text offers nothing there.
TEST_F(CaddieClicks, PathOverBoxSectionMakesAFolderBox)
{
    os.files.addFolder(QStringLiteral("/home/u/docs"));
    offer(QStringLiteral("/home/u/docs"), form.BoxxArea[1]);
    const double left = form.Floater.Left(), top = form.Floater.Top();
    clickContent();
    const int lidx = form.NewBoxxIdx;
    ASSERT_TRUE(form.Boxx.exists(lidx));
    EXPECT_EQ(form.BoxxTitleText[lidx].Tag, QStringLiteral("/home/u/docs"));
    EXPECT_EQ(form.Boxx[lidx].Left(), left);
    // At the Caddie, or moved up so that it ends inside the Box Section.
    EXPECT_LE(form.Boxx[lidx].Top(), top);
    EXPECT_LE(form.Boxx[lidx].Top() + form.Boxx[lidx].Height(), form.BoxxArea[1].Height());
    EXPECT_EQ(form.NewBoxxBut.Tag, QString::number(lidx));
    for (const char* text : {"https://example.org/", "plain"}) {
        SCOPED_TRACE(text);
        offer(QString::fromLatin1(text), form.BoxxArea[1]);
        const int boxes = int(form.Boxx.indices().size());
        clickContent();
        EXPECT_EQ(int(form.Boxx.indices().size()), boxes);
        EXPECT_TRUE(newButtons().empty());
    }
}

// A folder whose path is longer than a box keeps makes no box there: the
// message says that no box was made, and why.
TEST_F(CaddieClicks, APathNoBoxKeepsMakesNoBoxAndSaysSo)
{
    const QString deep = QStringLiteral("/home/%1/%2").arg(QString(300, u'd'), QString(218, u'e'));
    os.files.addFolder(deep);
    offer(deep, form.BoxxArea[1]);
    const std::size_t boxes = form.Boxx.indices().size();
    services.prompt.expect(QStringLiteral("No box was made for"));
    clickContent();
    EXPECT_EQ(form.Boxx.indices().size(), boxes);
    ASSERT_EQ(services.prompt.shown().size(), 1);
    EXPECT_EQ(services.prompt.shown().front(),
              QStringLiteral("No box was made for\n%1\n\nIts path is 525 bytes long, and a box keeps at most 512.")
                  .arg(deep));
    EXPECT_TRUE(newButtons().empty());
}

// A secondary press on the content opens the PageMenu beside the Caddie; a
// press on one half released on the other makes nothing.
TEST_F(CaddieClicks, SecondaryPressAndCrossedHalvesMakeNothing)
{
    offer(file, form.SidePanelTray[1]);
    input.click(form.Floater, contentHalf(), forms::vbRightButton);
    EXPECT_TRUE(form.PageMenuTray_tray.Visible());
    pages::SetVisPageMenu(form, false);
    input.press(form.Icon2But);
    input.release(form.Floater, sizerHalf());
    input.press(form.Floater, sizerHalf());
    input.release(form.Floater, contentHalf());
    EXPECT_TRUE(newButtons().empty());
}

// Files dropped from another program on the Caddie become buttons in the
// tray under it, as dropped on the tray there.
TEST_F(CaddieClicks, OutsideDropLandsOnTheTrayBeneath)
{
    // On the content picture, then on the action picture beside it.
    for (int part = 0; part < 2; ++part) {
        SCOPED_TRACE(part);
        // Below the button the drop before made.
        offer(QStringLiteral("note"), form.SidePanelTray[1], 3000 + 1500 * part);
        forms::Control* target = &form.Icon2But;
        if (part == 1) {
            target = nullptr;
            for (int i = 1; i <= 6 && !target; ++i)
                if (form.MPsizer[i].Visible())
                    target = &form.MPsizer[i];
            ASSERT_TRUE(target);
        }
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        EXPECT_NE(input.oleDrop(*target, data), forms::vbDropEffectNone);
        const std::vector<int> made = newButtons();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(form.ButtTray[made.front()].container(), &form.SidePanelTray[1]);
        EXPECT_EQ(form.ButtFullname[made.front()].Tag, file);
    }
}

// The Caddie keeps the pointer on it as it follows: coming from the right
// the pointer rests on its content, from the left on its background-action
// picture. What the InfoBar says then is what a click there does.
TEST_F(CaddieClicks, TheHintAndTheClickAgreeWhereverThePointerRests)
{
    const Rest rests[] = {{"moving left", 3000, 2000, 1500, true}, {"moving right", 2000, 3000, 4500, false}};
    for (const Rest& r : rests) {
        SCOPED_TRACE(r.what);
        copy(QStringLiteral("https://example.org/"));
        restAndClick(form.SidePanelTray[1], r);
        EXPECT_EQ(newButtons().size(), r.makes ? 1u : 0u);
    }
}

// So over a Box Section, where the content makes a box.
TEST_F(CaddieClicks, TheHintAndTheClickAgreeOverABoxSection)
{
    os.files.addFolder(QStringLiteral("/home/u/docs"));
    const Rest rests[] = {{"moving left", 1500, 900, 1500, true}, {"moving right", 900, 1500, 1500, false}};
    for (const Rest& r : rests) {
        SCOPED_TRACE(r.what);
        copy(QStringLiteral("/home/u/docs"));
        const int box = form.NewBoxxIdx;
        restAndClick(form.BoxxArea[1], r);
        const bool made = form.NewBoxxIdx != box;
        EXPECT_EQ(made, r.makes);
        // The next move finds the Box Section bare.
        if (made)
            boxes::RemoveBoxx(form, form.NewBoxxIdx);
    }
}

// Hovering the content says what a click makes, the content cut to fit.
TEST_F(CaddieClicks, HoverHintNamesWhatAClickMakes)
{
    offer(file, form.SidePanelTray[1]);
    input.move(form.Icon2But);
    EXPECT_EQ(form.InfoCaption.Caption(),
              QStringLiteral("Click to create a button for \"%1\" / Click with the secondary mouse button to display "
                             "the PageMenu.")
                  .arg(file));
    offer(file, form.BoxxArea[1]);
    input.move(form.Icon2But);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Click to create a box for \"%1\".").arg(file));
    offer(QString(100'000, u'y'), form.SidePanelTray[1]);
    input.move(form.Icon2But);
    EXPECT_TRUE(form.InfoCaption.Caption().contains(QStringLiteral("...")));
    EXPECT_LT(form.InfoCaption.Caption().size(), 400);
}

} // namespace
