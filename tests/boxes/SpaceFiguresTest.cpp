/*
 * Checks how space figures become text and a gauge on a box. One test covers the number format
 * alone; the others put memory or drive figures into the fakes and read the frame, whose Tag holds
 * the hint and whose colour warns of low space, and the bar, whose height is the free share.
 * Memory figures arrive with the timer tick, so those tests enable the timer and advance the fake
 * clock, while drive figures come from direct calls.
 */
#include "BoxxInputFixture.h"
#include "support/PaintCount.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxSpace.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"

#include "forms/PaintWaiting.h"
#include "forms/Shape.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocale>

namespace {

// The decimal point stays even without decimals: Figure("1", "", "MB") gives 1.MB where the locale
// uses a point. Taking it from the default locale lets the tests pass under other locales.
QString Figure(const char* whole, const char* decimals, const char* unit)
{
    return QString::fromLatin1(whole) + QLocale().decimalPoint() + QString::fromLatin1(decimals) +
           QString::fromLatin1(unit);
}

TEST(SpaceFigureText, KilobytesMegabytesAndGigabytesOnlyForTheTotal)
{
    // The constants must be 64 bits wide: 4000 * GB is about 4.3e12.
    constexpr std::uint64_t MB = 1024 * 1024;
    constexpr std::uint64_t GB = MB * 1024;
    // The unit is chosen before rounding: MB - 1 is 1023.999 KB and becomes 1024KB, not one
    // megabyte. 511 bytes round to zero, which is written with a space, while 1536 bytes are 1.5
    // KB and become 2KB. Exactly 1 GB still shows as 1024 MB even for a total; 1.5 GB shows in
    // gigabytes.
    const struct {
        std::uint64_t bytes;
        bool total;
        QString text;
    } cases[] = {
        {500000, true, QStringLiteral("488KB")},       {0, false, QStringLiteral("0 KB")},
        {511, false, QStringLiteral("0 KB")},          {1536, false, QStringLiteral("2KB")},
        {MB - 1, true, QStringLiteral("1024KB")},      {MB, true, Figure("1", "", "MB")},
        {MB + MB / 4, false, Figure("1", "25", "MB")}, {GB, true, Figure("1024", "", "MB")},
        {GB + GB / 2, true, Figure("1", "5", "GB")},   {5 * GB, true, Figure("5", "", "GB")},
        {50 * GB, false, Figure("51200", "", "MB")},   {4000 * GB, true, Figure("4000", "", "GB")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boxes::SpaceFigureText(c.bytes, c.total), c.text) << c.bytes;
}

struct SpaceFigures : BoxxInputFixture {
    forms::PictureBox& frame(int lidx) { return form.spacetray[lidx]; }
    forms::Shape& bar(int lidx) { return form.gauge[lidx]; }
};

// The 300 ms tick rebuilds a new Running Programs list, and with it the
// memory figures, which every Running Programs box's gauge hint shows.
TEST_F(SpaceFigures, ARunningProgramsBoxShowsTheMemoryFigures)
{
    os.files.memoryFigures = {8ull << 30, 1ull << 30};
    const int lidx = box(300, 300, 3000, 4000, core::KindRunning, QStringLiteral("Running Programs"));
    core::SetTimerAAEnabled(form.TimerAA, true);
    services.clock.advance(300);
    // Used is 8 - 1 = 7 GB, written as 7168 MB because only the total may use gigabytes.
    const QString hint = Figure("8", "", "GB") + QStringLiteral(" Total, ") + Figure("7168", "", "MB") +
                         QStringLiteral(" Used, ") + Figure("1024", "", "MB") + QStringLiteral(" Free");
    EXPECT_EQ(frame(lidx).Tag, hint);
    EXPECT_EQ(form.RecyclePic.Tag, hint);
    // 1 GB of 8 is 12.5 percent free, just above the 12 percent limit, so the frame keeps its
    // normal colour.
    EXPECT_EQ(frame(lidx).BackColor(), forms::SystemColor(forms::vbActiveTitleBar));
    EXPECT_DOUBLE_EQ(bar(lidx).Height(), frame(lidx).Height() * 0.125);
}

TEST_F(SpaceFigures, TheGaugeIsPaintedWithTheRestOfTheTick)
{
    os.files.memoryFigures = {8ull << 30, 4ull << 30};
    const int lidx = box(300, 300, 3000, 4000, core::KindRunning, QStringLiteral("Running Programs"));
    core::SetTimerAAEnabled(form.TimerAA, true);
    services.clock.advance(300);
    ASSERT_NE(frame(lidx).widget(), nullptr);
    PaintCount count;
    frame(lidx).widget()->installEventFilter(&count);
    // The first paint comes when the window system delivers it, so events are processed until it
    // is seen, for at most five seconds. Without this wait a late first paint could be mistaken
    // for the tick's.
    for (QDeadlineTimer shown(5000); count.paints == 0 && !shown.hasExpired();)
        QCoreApplication::processEvents();
    ASSERT_GT(count.paints, 0) << "the window was never painted";
    count.paints = 0;

    // A window that opens changes the list, and with it the figures shown.
    os.files.memoryFigures = {8ull << 30, 512ull << 20};
    // Free memory has dropped from 50 to 6.25 percent, so this tick changes both colour and bar
    // height.
    os.windows.open(101, QStringLiteral("Terminal"));
    services.clock.advance(300);
    EXPECT_EQ(count.paints, 0) << "nothing is painted inside the tick";
    EXPECT_EQ(frame(lidx).BackColor(), forms::RGB(0xFF, 0, 0)) << "low memory";
    forms::paintWaiting(form);
    EXPECT_GT(count.paints, 0) << "the new figures are painted when the tick ends";
}

TEST_F(SpaceFigures, AFolderBoxShowsItsDrivesFiguresAndTheGaugeTurnsRedWhenLow)
{
    os.files.driveList = {platform::Drive{QStringLiteral("/data"), {}, {}, platform::DriveType::Fixed}};
    // The figures belong to the drive's root and must be found from the folder /data/photos below
    // it.
    os.files.space.insert(QStringLiteral("/data"), {1000 * 1024, 119 * 1024});
    const int lidx = folderBox(QStringLiteral("/data/photos"));
    form.RecyclePic.Tag = QStringLiteral("memory");
    boxes::ShowBoxxSpace(form, lidx, QStringLiteral("/data/photos"));
    EXPECT_EQ(frame(lidx).Tag, QStringLiteral("1000KB Total, 881KB Used, 119KB Free"));
    EXPECT_EQ(form.RecyclePic.Tag, QStringLiteral("memory")) << "only Running Programs figures go there";

    const forms::OleColor red = forms::RGB(0xFF, 0, 0);
    // Below 12 percent free is low, 12 itself is not. 11949 of 100000 is 11.949 percent and still
    // red, though rounding to whole percent would give 12. With nothing free, or a total of 0, the
    // bar is hidden.
    const struct {
        std::uint64_t total, free;
        forms::OleColor colour;
        bool barShown;
    } cases[] = {
        {1000, 119, red, true},     {1000, 120, forms::SystemColor(forms::vbActiveTitleBar), true},
        {100000, 11949, red, true}, {1000, 0, red, false},
        {0, 0, red, false},
    };
    for (const auto& c : cases) {
        // The rows share one box, so each call must set colour and visibility anew: the bar shown
        // by the third row has to vanish in the fourth.
        boxes::ShowSpaceFigures(form, lidx, c.total, c.free, c.total - c.free);
        EXPECT_EQ(frame(lidx).BackColor(), c.colour) << c.free << " of " << c.total;
        EXPECT_EQ(bar(lidx).Visible(), c.barShown) << c.free << " of " << c.total;
    }

    // A failed call reads zero everywhere.
    boxes::ShowBoxxSpace(form, lidx, QStringLiteral("/elsewhere"));
    EXPECT_EQ(frame(lidx).Tag, QStringLiteral("0 KB Total, 0 KB Used, 0 KB Free"));
}

} // namespace
