/*
 * Turns byte counts into short figures and shows a box's free space as a gauge. ShowBoxxSpace asks
 * the platform for memory or disk figures, derives the used part and passes all three to
 * ShowSpaceFigures, which stores the hint text and sets the bar's height and the frame's colour.
 */
#include "boxes/Boxes.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"

#include <QLocale>

#include <cmath>

namespace boxes {

namespace {

constexpr std::uint64_t KB = 1024;
constexpr std::uint64_t MB = KB * 1024;
constexpr std::uint64_t GB = MB * 1024;
// Below this share of free space the gauge turns red, in thousandths.
constexpr long long LowFreePermille = 120;

// A whole number without leading zeros; nothing at all for zero.
QString WholeDigits(double value)
{
    const long long whole = std::llround(value);
    return whole == 0 ? QString() : QString::number(whole);
}

// Up to two decimals without trailing zeros after a separator that is always
// there; no digit before it when the whole part is zero.
QString TwoDecimals(double value)
{
    // The number is written with a point whatever the locale, so the split holds; the locale's
    // separator goes in at the end. With a point as separator, 1.5 reads 1.5, 2 reads 2. and 0.25
    // reads .25.
    const QStringList parts = QString::number(value, 'f', 2).split(u'.');
    QString decimals = parts.value(1);
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    const QString whole = parts.value(0) == u"0" ? QString() : parts.value(0);
    return whole + QLocale().decimalPoint() + decimals;
}

} // namespace

QString SpaceFigureText(std::uint64_t bytes, bool withGigabytes)
{
    // Kilobytes are rounded to whole ones: 1536 bytes read 2KB, and 400 bytes round to nothing and
    // read 0 KB.
    if (bytes < MB) {
        const QString kilobytes = WholeDigits(double(bytes) / KB);
        return (kilobytes.isEmpty() ? QStringLiteral("0 ") : kilobytes) + QStringLiteral("KB");
    }
    // Exactly one gigabyte still counts in megabytes and reads 1024.MB.
    if (!withGigabytes || bytes <= GB)
        return TwoDecimals(double(bytes) / MB) + QStringLiteral("MB");
    return TwoDecimals(double(bytes) / GB) + QStringLiteral("GB");
}

void ShowSpaceFigures(core::BaseForm& form, int lidx, std::uint64_t total, std::uint64_t free, std::uint64_t used)
{
    forms::PictureBox* frame = form.spacetray.find(lidx);
    forms::Shape* bar = form.gauge.find(lidx);
    if (!frame || !bar)
        return;
    const QString hint = SpaceFigureText(total, true) + QStringLiteral(" Total, ") + SpaceFigureText(used, false) +
                         QStringLiteral(" Used, ") + SpaceFigureText(free, false) + QStringLiteral(" Free");
    frame->Tag = hint;
    if (core::BoxxKindOf(form, lidx) == core::KindRunning)
        form.RecyclePic.Tag = hint;
    const forms::OleColor red = forms::RGB(0xFF, 0, 0);
    if (free > 0 && total > 0) {
        bar->setVisible(true);
        // With 25 free of 200 this is 125, just above the red limit, and the bar takes an eighth
        // of the frame's height.
        const long long permille = std::llround(1000.0 * double(free) / double(total));
        frame->setBackColor(permille < LowFreePermille ? red : forms::SystemColor(forms::vbActiveTitleBar));
        bar->setHeight(frame->Height() * double(permille) / 1000.0);
    } else {
        frame->setBackColor(red);
        bar->setVisible(false);
    }
    frame->Refresh();
}

void ShowBoxxSpace(core::BaseForm& form, int lidx, const QString& text)
{
    platform::SpaceFigures figures;
    if (platform::Files* files = form.os().files)
        figures = text == u"Running Programs" ? files->memory() : files->diskSpace(text);
    // The counts are unsigned, so a free figure above the total would wrap round to a huge number
    // without this test.
    const std::uint64_t used = figures.total > figures.free ? figures.total - figures.free : 0;
    ShowSpaceFigures(form, lidx, figures.total, figures.free, used);
}

} // namespace boxes
