/*
 * Checks how a Running Programs box mirrors the open windows, using a fake window system and a
 * clock moved by hand. The fixture opens three windows before it makes the box, so the list is
 * already filled when a test starts. After that a test changes the windows or the filter, calls
 * tick(), and compares the entries, their icons and the title. Entries are identified by keys made
 * of "hwnd:" and the window's id, which the icon images share.
 */
#include "BoxxInputFixture.h"

#include "boxes/Boxes.h"
#include "core/BoxxModel.h"

#include "forms/ImageList.h"
#include "forms/ListView.h"

namespace {

// One flat colour lets a single pixel tell which image an icon came from, even after scaling.
QImage Filled(int size, QRgb colour)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A Running Programs box on the program's wired main window, kept current by
// the 300 ms tick, over three windows: "Text Editor" on top with no small
// icon of its own, then "Terminal", then "Inbox - Mail".
struct RunningList : BoxxInputFixture {
    int lidx = 0;

    RunningList()
    {
        // The window opened last is on top, so opening 101, 102 and 103 gives the list order 103,
        // 102, 101.
        os.windows.open(101, QStringLiteral("Inbox - Mail"));
        os.windows.infos.insert(101,
                                {101, QStringLiteral("Inbox - Mail"), Filled(32, 0xff00ff00), Filled(16, 0xffff0000)});
        os.windows.open(102, QStringLiteral("Terminal"));
        os.windows.open(103, QStringLiteral("Text Editor"));
        // The null image stands for a missing small icon, which leaves only the blue 32 pixel one
        // to draw from.
        os.windows.infos.insert(103, {103, QStringLiteral("Text Editor"), Filled(32, 0xff0000ff), QImage()});
        lidx = box(0, 0, 8000, 5000, core::KindRunning, QStringLiteral("Running Programs"));
        // Moving the clock reaches the box through this timer, so tick() depends on it being
        // enabled.
        form.TimerAA.setEnabled(true);
    }

    forms::ListView& list() { return form.FolderList[lidx]; }
    void tick() { services.clock.advance(300); }

    QStringList keys()
    {
        QStringList out;
        for (const auto& entry : list().ListItems())
            out << entry->Key();
        return out;
    }
    QStringList texts()
    {
        QStringList out;
        for (const auto& entry : list().ListItems())
            out << entry->Text();
        return out;
    }
};

TEST_F(RunningList, WindowsAreListedTopmostFirstWithTheirIcons)
{
    EXPECT_EQ(keys(), (QStringList{"hwnd:103", "hwnd:102", "hwnd:101"}));
    EXPECT_EQ(texts(), (QStringList{"Text Editor", "Terminal", "Inbox - Mail"}));
    EXPECT_EQ(form.BoxxTitleText[lidx].Caption(), QStringLiteral("3 (Show All Programs) Active Items Listed"));

    ASSERT_EQ(list().SmallIcons(), form.FileImages.find(lidx));
    const forms::ListImageCollection& images = form.FileImages[lidx].ListImages();
    // One blank image comes first and the three windows follow, which makes 1 + 3 = 4. An entry's
    // image number is therefore its place in the list plus one: the third entry uses image 4.
    ASSERT_EQ(images.Count(), 4);
    EXPECT_EQ(images.item(1).Key(), QStringLiteral("blank"));
    const forms::ListItem& third = list().ListItems().item(3);
    EXPECT_EQ(third.SmallIcon().toInt(), 4) << "image 1 is never an entry's";
    EXPECT_EQ(images.item(4).Key(), QStringLiteral("hwnd:101"));
    EXPECT_EQ(images.item(4).Picture().pixel(8, 8), 0xffff0000u) << "the small icon";
    const QImage scaled = images.item(2).Picture();
    EXPECT_EQ(scaled.size(), QSize(16, 16));
    EXPECT_EQ(scaled.pixel(8, 8), 0xff0000ffu) << "no small icon: the big one at the small size";

    ASSERT_EQ(list().ColumnHeaders().Count(), 1);
    EXPECT_EQ(list().ColumnHeaders().item(1).Text(), QStringLiteral("Running Programs"));
    EXPECT_EQ(list().LabelEdit(), forms::lvwManual);
    EXPECT_FALSE(form.spacetray[lidx].Tag.isEmpty()) << "the memory figures";
}

// The tick rebuilds only what changed: the same windows leave the list
// alone, a window brought to the front moves up, a closed one goes.
TEST_F(RunningList, TheTickFollowsTheWindows)
{
    // A text set by hand works as a marker: it survives the tick only if the entry is left alone,
    // since a rebuilt entry would read "Terminal" again.
    list().ListItems().item(2).setText(QStringLiteral("untouched"));
    tick();
    EXPECT_EQ(texts(), (QStringList{"Text Editor", "untouched", "Inbox - Mail"}));

    os.windows.bringForward(101);
    tick();
    EXPECT_EQ(keys(), (QStringList{"hwnd:101", "hwnd:103", "hwnd:102"}));

    os.windows.close(103);
    tick();
    EXPECT_EQ(keys(), (QStringList{"hwnd:101", "hwnd:102"}));
    // The closed window's image goes with its entry, leaving the blank one and two icons.
    EXPECT_EQ(form.FileImages[lidx].ListImages().Count(), 3);
    EXPECT_DOUBLE_EQ(list().ColumnHeaders().item(1).Width(), list().Width() - forms::Px(8));
    EXPECT_EQ(form.BoxxTitleText[lidx].Caption(), QStringLiteral("2 (Show All Programs) Active Items Listed"));
}

TEST_F(RunningList, TheFilterNarrowsByCaption)
{
    // The phrase that shows all programs counts only in its exact case; in lower case it is an
    // ordinary filter that matches no caption. Ordinary filters do ignore case, as "te" finds
    // "Text Editor" and "Terminal". An empty filter and a lone "[" list nothing.
    const struct {
        const char* filter;
        QStringList captions;
    } cases[] = {
        {"Show All Programs", {"Text Editor", "Terminal", "Inbox - Mail"}},
        {"show all programs", {}},
        {"te", {"Text Editor", "Terminal"}},
        {"*dit", {"Text Editor"}},
        {"*", {"Text Editor", "Terminal", "Inbox - Mail"}},
        {"", {}},
        {"[", {}},
    };
    for (const auto& c : cases) {
        form.Filter[lidx].setText(QString::fromUtf8(c.filter));
        tick();
        EXPECT_EQ(texts(), c.captions) << c.filter;
        // The blank image stays even when nothing matches, so an empty list still has 0 + 1 = 1
        // image.
        EXPECT_EQ(form.FileImages[lidx].ListImages().Count(), c.captions.size() + 1) << c.filter;
    }
}

// A secondary release on the list opens an Active Action box for the
// selected programs.
TEST_F(RunningList, ASecondaryReleaseOpensTheActionsOfTheSelectedPrograms)
{
    for (const auto& entry : list().ListItems())
        entry->setSelected(entry->Text() == u"Terminal");
    // On the selected row, the second.
    const double row = forms::ListView::RowPixels * forms::Px();
    // One and a half rows below the header is the middle of the second row, where "Terminal"
    // stands.
    input.click(list(), QPointF(600, forms::ListView::HeaderPixels * forms::Px() + 1.5 * row), forms::vbRightButton);
    const int opened = form.NewBoxxIdx;
    ASSERT_NE(opened, lidx);
    EXPECT_EQ(form.Boxx[opened].Tag, QString::number(core::KindActiveAction));
    EXPECT_TRUE(form.Boxx[opened].Visible());
    ASSERT_EQ(form.FolderList[opened].ListItems().Count(), 1);
    // The new box's key only has to end in the window's key, which ties the action to the selected
    // program.
    EXPECT_TRUE(form.FolderList[opened].ListItems().item(1).Key().endsWith(QStringLiteral("hwnd:102")));
}

} // namespace
