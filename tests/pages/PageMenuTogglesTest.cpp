#include "buttons/PressFixture.h"

#include "pages/PageMenu.h"

#include <QMimeData>
#include <QUrl>

namespace {

struct PageMenuToggles : PressFixture {
    // The ActiveStack opened part way, so that its extend arrow shows.
    PageMenuToggles()
    {
        showWithActiveStackOpen();
        pages::SetPageMenuWidth(form);
    }
    bool shown() const { return form.PageMenuBase.Visible(); }
};

// A secondary press on the MainPanel's splitter or its pictures opens the
// PageMenu at once beside the pointer, or closes it when it shows.
TEST_F(PageMenuToggles, ASecondaryPressOnTheMainPanelSplitterOpensOrCloses)
{
    const struct {
        const char* what;
        forms::Control& control;
        double left; // in the splitter
    } cases[] = {
        {"the splitter", form.MainPanelSplitter, 0},
        {"its compress picture", form.MPsizer[7], form.MPsizer[7].Left()},
        {"its tidy picture", form.MPsizer[8], form.MPsizer[8].Left()},
        {"the ActiveStack arrow", form.MPda, form.MPda.Left()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.control.isShowing());
        double left = 300, top = 600;
        pages::PopPageMenu(form, left, top, 0);
        const QPointF middle(c.control.Width() / 2, 60);
        input.click(c.control, middle, forms::vbRightButton);
        EXPECT_FALSE(shown());

        input.click(c.control, middle, forms::vbRightButton);
        ASSERT_TRUE(shown());
        const double x = form.MainPanel.Left() + c.left + middle.x() - 150;
        EXPECT_NEAR(form.PageMenuBase.Left(), std::min(x, form.ScaleWidth() - form.PageMenuBase.Width()), 15);
        EXPECT_FALSE(form.Timer4Bars.Enabled()) << "at once, no click job";
        pages::SetVisPageMenu(form, false);
    }
}

// Files dragged from another program over a page's Button Section open the
// PageMenu at the MainPanel's left edge, so that they can be carried to
// another page; with one page there is nowhere else to go.
TEST_F(PageMenuToggles, FilesDraggedOverTheButtonSectionOpenItBesideTheMainPanel)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/a.txt"))});
    input.oleOver(form.SidePanelTray[1], files, QPointF(600, 600));
    ASSERT_TRUE(shown());
    EXPECT_EQ(form.PageMenuBase.Left(), form.MainPanel.Left() + 15);
    input.oleLeave();

    pages::SetVisPageMenu(form, false);
    pages::RemovePage(form, 2);
    input.oleOver(form.SidePanelTray[1], files, QPointF(600, 600));
    EXPECT_FALSE(shown());
    input.oleLeave();
}

// The PageMenu such a drag opened closes when the drag ends, wherever it
// ends: taken, refused or gone from the window.
TEST_F(PageMenuToggles, ThePageMenuADragOpenedClosesWhereverTheDragEnds)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/a.txt"))});
    const struct {
        const char* what;
        forms::Control* at; // none: the drag leaves the window
        QPointF point;
    } cases[] = {
        {"refused on (Add a New Page)", &form.NewPageButtText, QPointF(60, 60)},
        {"on the Box Section", &form.BoxxArea[1], QPointF(300, 300)},
        {"on the page heading beside the MainPanel", &form.TopPageButTray, QPointF(form.MainPanel.Left() - 60, 150)},
        {"on the InfoBar", &form.InfoTray, QPointF(300, 60)},
        {"in another program", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        input.oleOver(form.SidePanelTray[1], files, QPointF(600, 600));
        ASSERT_TRUE(shown());
        if (!c.at) {
            input.oleLeave();
        } else {
            ASSERT_TRUE(c.at->isShowing());
            input.oleOver(*c.at, files, c.point);
            input.oleDrop(*c.at, files, c.point);
        }
        EXPECT_FALSE(shown());
    }
}

} // namespace
