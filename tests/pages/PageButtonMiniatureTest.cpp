#include "PageUseFixture.h"

#include "buttons/Buttons.h"
#include "core/ButtonModel.h"
#include "engine/Engine.h"

#include <QBuffer>
#include <QImage>

#include <initializer_list>
#include <vector>

namespace {

// Pages One, Two and Three, page One on screen. A page button shows a
// miniature of its page: whether it was drawn when the button came into
// sight or long before, it marks where its page's buttons lie now.
struct PageButtonMiniatures : PageUseFixture {
    int pageButton(forms::Container& on, int target, double top)
    {
        EXPECT_TRUE(buttons::CreateButtonAt(form, 0, top, core::ClassPage, name(target).Caption(),
                                            name(target).Caption(), QString::number(target), on));
        return form.NewBidx;
    }
    int fileButton(int page, double top)
    {
        EXPECT_TRUE(buttons::CreateButtonAt(form, 0, top, core::ClassStored, "Notes", "/notes", "/notes",
                                            form.SidePanelTray[page]));
        return form.NewBidx;
    }
    void goTo(int p)
    {
        popMenu();
        input.press(name(p));
        services.clock.advance(500);
        input.release(name(p));
        ASSERT_EQ(current(), p);
    }
    QImage shown(int bidx) { return form.ButtIcon[bidx].Image().copy(); }
    // The rows of a page button's miniature that mark a button: a white dot
    // inside its one-pixel frame at the left, as far down the miniature as
    // the button is down its Button Section.
    std::vector<int> marks(int bidx)
    {
        const QImage picture = shown(bidx);
        std::vector<int> rows;
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixelColor(2, y) == QColor(Qt::white))
                rows.push_back(y);
        return rows;
    }
    // Where the buttons at these tops are marked on a page button's miniature.
    std::vector<int> rowsOf(int bidx, std::initializer_list<double> tops)
    {
        const double scale = form.SidePanelTray_tray.Height() / form.ButtIcon[bidx].Height();
        std::vector<int> rows;
        for (double top : tops)
            rows.push_back(1 + int(top / scale / forms::Px()));
        return rows;
    }
};

TEST_F(PageButtonMiniatures, AreDrawnOnlyInSightAndShowTheirPageWhenItIsShown)
{
    fileButton(3, 600);
    fileButton(3, 2400);
    const int onTwo = pageButton(form.SidePanelTray[2], 3, 1200);
    const int toEmpty = pageButton(form.SidePanelTray[2], 1, 2400);
    const int stored = pageButton(form.AllStoredTray, 3, 0);
    pages::RefreshAllPageButtons(form);
    // Off the pages a page button is always in sight.
    EXPECT_TRUE(form.ButtIcon[stored].hasDrawing());
    EXPECT_FALSE(form.ButtIcon[onTwo].hasDrawing());

    goTo(2);
    EXPECT_EQ(marks(onTwo), rowsOf(onTwo, {600, 2400}));
    EXPECT_EQ(marks(toEmpty), std::vector<int>{}) << "page One holds no button";
}

TEST_F(PageButtonMiniatures, FollowWhatChangedOnTheirPageWhileOutOfSight)
{
    const int first = fileButton(3, 600);
    const int onTwo = pageButton(form.SidePanelTray[2], 3, 1200);
    goTo(2);
    ASSERT_EQ(marks(onTwo), rowsOf(onTwo, {600}));
    goTo(1);

    // Page Three gets a second button and a new name while page Two is hidden.
    const int second = fileButton(3, 3000);
    popMenu();
    input.press(name(3));
    services.clock.advance(600);
    input.release(name(3));
    input.typeText(form.EditOrAddPage, "Tres");
    input.key(form.EditOrAddPage, forms::vbKeyReturn);
    goTo(1);
    pages::RefreshAllPageButtons(form);
    // The finder and the save read the name before the button is seen.
    EXPECT_EQ(form.ButtNickname[onTwo].Tag, "Tres");

    goTo(2);
    EXPECT_EQ(marks(onTwo), rowsOf(onTwo, {600, 3000}));
    EXPECT_EQ(form.ButtNickname[onTwo].Tag, "Tres");

    // Emptied while out of sight, the page shows empty.
    goTo(1);
    engine::RemoveButton(form, first, 1, false);
    engine::RemoveButton(form, second, 1, false);
    goTo(2);
    EXPECT_EQ(marks(onTwo), std::vector<int>{});
}

// A stored button on a page not shown gets its icon's picture when the page
// comes into sight: the window then shows the site's icon.
TEST_F(PageButtonMiniatures, AStoredButtonsIconShowsWhenItsPageIsShown)
{
    const QUrl site(QStringLiteral("http://site.example/"));
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    red.save(&png, "PNG");
    os.http.favicons[site] = png.data();
    ASSERT_TRUE(buttons::CreateButtonAt(form, 0, 600, core::ClassStored, "Site", site.toString(),
                                        core::PMDirectory() + QLatin1String(core::HtmIconFileName),
                                        form.SidePanelTray[2]));
    const int b = form.NewBidx;
    goTo(2);
    const QImage shot = form.snapshot();
    const QPoint at = forms::InputSim::formPixels(form.ButtIcon[b], QPointF(0, 0)).toPoint();
    EXPECT_EQ(shot.pixelColor(at + QPoint(8, 8)), QColor(Qt::red));
    QFile::remove(core::PMDirectory() + QStringLiteral("cache/_PMfav%1.ico").arg(b));
}

} // namespace
