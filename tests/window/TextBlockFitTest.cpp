// The first start's sample page and Stored Section laid out with the faces
// this desktop has and measured as they are drawn: every line of every Text
// Block is shown. Run twice, the second time where fontconfig hides
// Liberation and DejaVu Sans stands in.
#include "lifecycle/DataFixture.h"

#include "app/Events.h"
#include "core/ButtonModel.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "core/TestPlatform.h"
#include "forms/InputSim.h"
#include "forms/KeyCodes.h"
#include "forms/RealServices.h"
#include "forms/Units.h"
#include "lifecycle/Timers.h"
#include "support/PageInput.h"
#include "support/RealFacesRun.h"

#include <QApplication>
#include <QFontInfo>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace {

using forms::Px;

// The Text Block whose note starts with these words.
int TextBlock(const core::BaseForm& form, const QString& start)
{
    for (const int b : form.ButtText.indices())
        if (b != 0 && core::IsTextBlockButton(form, b) && form.ButtText[b].Text().startsWith(start))
            return b;
    return 0;
}

struct RealFaces : DataFolder, RealFacesRun {};

// The height a note's text takes, laid out as a multi-line text box draws
// it: its paragraphs wrapped at blanks (anywhere in a word wider than a
// line) to the box's width less a pixel each side, and a pixel above and below.
int TextHeight(const QString& text, const QFont& font, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal height = 2;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width - 2);
            height += line.height();
        }
        layout.endLayout();
    }
    return qCeil(height);
}

void ExpectEveryLineShown(const forms::TextBox& note)
{
    const QSize area = note.pixelRect().size();
    EXPECT_LE(TextHeight(note.Text(), note.font().qfont(), area.width()), area.height())
        << qPrintable(note.Text()) << " in " << area.width() << " x " << area.height() << " pixels";
}

TEST(TextBlockFit, EveryLineOfTheSampleTextBlocksIsShown)
{
    RealFaces t;
    const QString face = qEnvironmentVariableIsSet("FONTCONFIG_FILE") ? QStringLiteral("DejaVu Sans")
                                                                      : QStringLiteral("Liberation Sans");
    QStringList seen;
    for (const int b : t.form.ButtText.indices()) {
        if (b == 0 || !core::IsTextBlockButton(t.form, b))
            continue;
        const forms::TextBox& note = t.form.ButtText[b];
        seen << note.Text();
        EXPECT_EQ(QFontInfo(note.font().qfont()).family(), face);
        ExpectEveryLineShown(note);
    }
    // The page's eight and the Stored Section's four, the one-line ones of
    // the MainPanel among them.
    EXPECT_EQ(seen.size(), 12);
    EXPECT_TRUE(seen.contains(QStringLiteral("Drop frequently used stored items and Fancy Buttons here.")));
    EXPECT_TRUE(seen.contains(QStringLiteral("All running applications appear in the ActiveStack automatically.")));
}

// "Clone Entire Page" from the page's Available Actions, opened by a
// secondary click on the InfoBar under the page: the copy's notes show
// their text as the sample page's do.
TEST(TextBlockFit, ACopyOfThePageShowsEveryLineOfItsTextBlocks)
{
    RealFaces t;
    t.form.Show();
    forms::InputSim input(t.app);
    forms::Label& bar = t.form.InfoCaption;
    input.click(bar, QPointF(t.form.viewer.Left() / 2, bar.Height() / 2), forms::vbRightButton);
    t.services.clock.advance(200);
    forms::Label& clone = t.form.CompActionBoxx_Clon[t.form.NewBoxxIdx];
    input.press(clone);
    input.release(clone);
    const int copy = core::GetCurrentPage(t.form);
    ASSERT_NE(copy, 1);
    int notes = 0;
    for (const QString& item : core::ChainItems(t.form.SidePanelTray[copy].Tag))
        if (const int b = item.toInt(); core::IsTextBlockButton(t.form, b)) {
            ++notes;
            ExpectEveryLineShown(t.form.ButtText[b]);
        }
    EXPECT_EQ(notes, 8);
}

// Every line of Text Block b is shown, and the button below it starts below
// it.
void ExpectShownWhole(const core::BaseForm& form, int b, const char* way)
{
    const forms::PictureBox& tray = form.ButtTray[b];
    double below = std::numeric_limits<double>::infinity();
    for (const QString& item : core::ChainItems(tray.container()->Tag))
        if (const forms::PictureBox* other = form.ButtTray.find(item.toInt());
            other && other != &tray && other->container() == tray.container() && other->Top() > tray.Top())
            below = std::min(below, other->Top());
    EXPECT_LE(tray.Top() + tray.Height(), below) << way << ": the button below overlaps Text Block " << b;
    const forms::TextBox& note = form.ButtText[b];
    const QSize area = note.pixelRect().size();
    EXPECT_LE(TextHeight(note.Text(), note.font().qfont(), area.width()), area.height())
        << way << ": " << qPrintable(note.Text()) << " in " << area.width() << " x " << area.height() << " pixels";
}

void ExpectTextBlocksShownWhole(const core::BaseForm& form, const forms::Container& in, const char* way)
{
    int notes = 0;
    for (const QString& item : core::ChainItems(in.Tag))
        if (const int b = item.toInt(); core::IsTextBlockButton(form, b)) {
            ++notes;
            ExpectShownWhole(form, b, way);
        }
    EXPECT_GT(notes, 0) << way;
}

// A run on screen, driven by the user's input.
struct ShownRun : RealFacesRun {
    forms::InputSim input{app};

    PageInput pages{input, form};

    explicit ShownRun(QSize screen = {1024, 768}) : RealFacesRun(screen) { form.Show(); }
    // The Button Section's divider dragged until the section is this wide.
    void dragDividerTo(double width)
    {
        pages.drag(form.viewer, {90, 3000}, {width - form.SidePanelTray_tray.Width(), 0});
    }
    // The window resized by its window manager.
    void resizeWindow(int width)
    {
        form.widget()->resize(QSize(width, 700));
        QApplication::processEvents();
    }
};

// However a Text Block is laid out, its note is as high as its whole text
// takes at the width it is drawn at.
TEST(TextBlockFit, EveryWayATextBlockIsLaidOutShowsItsWholeText)
{
    const auto samplePage = [](ShownRun& r) -> forms::Container& { return r.form.SidePanelTray[1]; };
    const struct {
        const char* way;
        std::function<forms::Container&(ShownRun&)> afterARestart;
    } ways[] = {
        {"the sample page turned to after a restart on another page",
         [&](ShownRun& r) -> forms::Container& {
             r.pages.turnTo(1);
             return samplePage(r);
         }},
        {"the Stored Section after a restart", [](ShownRun& r) -> forms::Container& { return r.form.AllStoredTray; }},
        {"the Button Section narrowed by its divider",
         [&](ShownRun& r) -> forms::Container& {
             r.pages.turnTo(1);
             r.dragDividerTo(Px(300));
             return samplePage(r);
         }},
        {"the Stored Section in a window made 820 pixels wide",
         [](ShownRun& r) -> forms::Container& {
             r.form.widget()->resize(QSize(820, r.form.widget()->height()));
             QApplication::processEvents();
             return r.form.AllStoredTray;
         }},
        {"a Text Block made by the Caddie on a new page's narrowest Button Section",
         [](ShownRun& r) -> forms::Container& {
             forms::PictureBox& tray = r.form.SidePanelTray[core::GetCurrentPage(r.form)];
             r.services.clipboard.setForeign(
                 QStringLiteral("Ring the plumber on Monday about the boiler, send him the photos, and the minutes"));
             r.services.clock.advance(300);
             r.input.move(tray, QPointF(600, 900));
             r.input.move(tray, QPointF(620, 900));
             EXPECT_TRUE(r.form.Floater.Visible());
             r.input.click(r.form.Floater, QPointF(9 * 15, 9 * 15));
             EXPECT_TRUE(core::IsTextBlockButton(r.form, r.form.NewBidx));
             return tray;
         }},
    };
    for (const auto& w : ways) {
        const DataFolder folder;
        {
            ShownRun first;
            first.pages.addPage(QStringLiteral("Beta"));
            first.form.Unload();
        }
        ShownRun again;
        ExpectTextBlocksShownWhole(again.form, w.afterARestart(again), w.way);
    }
}

// A note the user wrote more into is fitted to its words as the samples
// are: after a restart it shows its whole text.
TEST(TextBlockFit, ANoteTheUserWroteMoreIntoShowsItsWholeTextAfterARestart)
{
    const DataFolder folder;
    const QString start = QStringLiteral("Click the PageMenu Bar");
    const QString more =
        QStringLiteral(" More words of the user's own that run on well past the lines the note shows.");
    {
        RealFacesRun first;
        const int b = TextBlock(first.form, start);
        ASSERT_NE(b, 0);
        forms::InputSim input(first.app);
        forms::TextBox& note = first.form.ButtText[b];
        first.form.Show();
        input.click(note);
        input.key(note, forms::vbKeyEnd, forms::vbCtrlMask);
        input.typeText(note, more);
        ASSERT_TRUE(note.Text().endsWith(more));
        first.form.Unload();
    }
    RealFacesRun again;
    const int b = TextBlock(again.form, start);
    ASSERT_NE(b, 0);
    EXPECT_TRUE(again.form.ButtText[b].Text().endsWith(more));
    ExpectShownWhole(again.form, b, "after a restart");
}

// A Text Block dragged from the Fancy Buttons box to the top of the sample
// page and a Command Runner dropped right below it, the window then made
// narrower by its window manager: the Button Section gives way before the
// boxes would go out of sight, and every Text Block is as high as its whole
// text takes there, the buttons below making room. Given its width back, the
// page is as the user left it. The buttons file keeps the places the user
// put the buttons at, however narrow the window was at the close, and a
// start that touches nothing shows every line again and writes it unchanged.
TEST(TextBlockFit, ANarrowedWindowShowsEveryLineTheButtonsBelowMakingRoom)
{
    const QSize screen(1366, 768);
    const int wide = 1138;
    // At 900 pixels the boxes still leave the Button Section its width.
    const struct {
        std::vector<int> widths;
        bool narrower;
    } rows[] = {{{900}, false}, {{800}, true}, {{700}, true}, {{800, 700, wide}, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.widths.back());
        const DataFolder folder;
        QByteArray put;
        {
            ShownRun first(screen);
            first.resizeWindow(wide);
            forms::PictureBox& page = first.form.SidePanelTray[1];
            const int block = first.pages.dragFancyButton(QStringLiteral("Text Block"), page, QPointF(300, 300));
            ASSERT_TRUE(core::IsTextBlockButton(first.form, block));
            forms::PictureBox& tray = first.form.ButtTray[block];
            const int runner = first.pages.dragFancyButton(QStringLiteral("Command Runner"), tray,
                                                           QPointF(300, tray.Height() * 3 / 4));
            ASSERT_NE(runner, block);
            const double gap = first.form.ButtTray[runner].Top() - (tray.Top() + tray.Height());
            EXPECT_TRUE(gap > 0 && gap <= Px(3)) << gap << " twips: dropped right below the Text Block";
            ExpectTextBlocksShownWhole(first.form, page, "made");
            first.form.Unload();
            put = folder.read(Buttons);
        }
        QByteArray left;
        {
            ShownRun again(screen);
            forms::PictureBox& page = again.form.SidePanelTray[1];
            const auto place = [&](int b) {
                const forms::PictureBox& t = again.form.ButtTray[b];
                return std::array{t.Left(), t.Top(), t.Width(), t.Height()};
            };
            std::map<int, std::array<double, 4>> before;
            for (const QString& item : core::ChainItems(page.Tag))
                before[item.toInt()] = place(item.toInt());
            const double section = again.form.SidePanelTray_tray.Width();
            for (const int width : row.widths)
                again.resizeWindow(width);
            if (row.widths.back() == wide) {
                for (const auto& [b, was] : before)
                    EXPECT_EQ(place(b), was) << "button " << b;
            } else {
                EXPECT_EQ(again.form.SidePanelTray_tray.Width() < section, row.narrower) << "the Button Section";
                ExpectTextBlocksShownWhole(again.form, page, "narrowed");
            }
            again.form.Unload();
            left = folder.read(Buttons);
        }
        EXPECT_TRUE(left == put) << "the buttons file keeps the places the buttons were put at";
        ShownRun untouched(screen);
        ExpectTextBlocksShownWhole(untouched.form, untouched.form.SidePanelTray[1], "after a restart");
        untouched.form.Unload();
        EXPECT_TRUE(folder.read(Buttons) == left) << "an untouched start writes the buttons file as it found it";
    }
}

// A button the notes above pushed down in a narrowed window, then dragged a
// little lower by the user: it stays where the user put it when the window is
// given its width back, and the buttons file keeps it there.
TEST(TextBlockFit, AButtonMovedWhilePushedDownStaysWhereTheUserPutIt)
{
    const DataFolder folder;
    ShownRun r({1366, 768});
    r.resizeWindow(1138);
    const int web = ButtonNamed(r.form, u"Example Web Site");
    ASSERT_NE(web, 0);
    forms::PictureBox& tray = r.form.ButtTray[web];
    const double wideTop = tray.Top();
    r.resizeWindow(700);
    ASSERT_GT(tray.Top(), wideTop) << "pushed down by the notes above";
    const double pushed = tray.Top();
    const QPointF grab(Px(100), Px(10)), at(grab.x(), pushed + Px(6) + grab.y());
    forms::PictureBox& page = r.form.SidePanelTray[1];
    r.input.press(tray, grab);
    r.input.move(tray, grab + QPointF(0, Px(3)));
    r.input.move(page, at);
    r.input.release(page, at);
    const double dropped = tray.Top();
    ASSERT_GT(dropped, pushed) << "moved lower by the drag";
    r.resizeWindow(1138);
    EXPECT_EQ(tray.Top(), dropped);
    r.form.Unload();
    for (const core::ButtRecord& record : ButtonRecords(folder.read(Buttons)))
        if (record.index == web) {
            EXPECT_EQ(record.position, dropped);
        }
}

} // namespace
