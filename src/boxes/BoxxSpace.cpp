#include "boxes/BoxxSpace.h"
#include "boxes/ListingWait.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/FileExistence.h"

#include <QLocale>

#include <cmath>

namespace boxes {

namespace {

constexpr std::uint64_t Megabyte = 1048576;
constexpr std::uint64_t Gigabyte = 1073741824;

// A whole number without leading zeros; nothing at all for zero.
QString Whole(double value)
{
    const qint64 n = std::llround(value);
    return n == 0 ? QString() : QString::number(n);
}

// The whole part (nothing when zero), the decimal separator always, then up
// to two decimals without trailing zeros.
QString TwoDecimals(double value)
{
    const qint64 hundredths = std::llround(value * 100);
    QString text = Whole(double(hundredths / 100)) + QLocale().decimalPoint();
    QString decimals = QString::number(hundredths % 100).rightJustified(2, u'0');
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    return text + decimals;
}

} // namespace

QString SpaceFigureText(std::uint64_t bytes, bool withGigabytes)
{
    QString text;
    if (bytes < Megabyte)
        text = Whole(double(bytes) / 1024) + QStringLiteral("KB");
    else if (!withGigabytes || bytes <= Gigabyte)
        text = TwoDecimals(double(bytes) / Megabyte) + QStringLiteral("MB");
    else
        text = TwoDecimals(double(bytes) / Gigabyte) + QStringLiteral("GB");
    return text == u"KB" ? QStringLiteral("0 KB") : text;
}

void ShowBoxxSpace(core::BaseForm& form, int lidx, const QString& root)
{
    if (WaitsForItsPage(form, lidx, Listing::Space, root))
        return;
    platform::Files& files = *form.os().files;
    const platform::SpaceFigures figures =
        root == u"Running Programs" ? files.memory() : files.diskSpace(core::GetDriveRoot(files, root));
    const std::uint64_t free = std::min(figures.free, figures.total);
    ShowSpaceFigures(form, lidx, figures.total, free, figures.total - free);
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
    constexpr forms::OleColor red = forms::RGB(255, 0, 0);
    if (free > 0 && total > 0) {
        bar->setVisible(true);
        const float ratio = float(std::round(double(free) / double(total) * 1000) / 1000);
        frame->setBackColor(ratio < 0.12f ? red : forms::SystemColor(forms::vbActiveTitleBar));
        bar->setHeight(frame->Height() * ratio);
    } else {
        frame->setBackColor(red);
        bar->setVisible(false);
    }
    // The new colour and bar are painted with the rest of the tick's changes
    // when it ends: a repaint now would paint and flush the gauge a second
    // time on every window change.
}

} // namespace boxes
