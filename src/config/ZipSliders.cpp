/*
 * Turns the four sliders' settings into one text and back. An entry reads start,length:checked,
 * and the entries are joined by "|" in the order zipT, zipB, zipL, zipR, the same order in which
 * PlaceSlider numbers them. Text that cannot be used falls back entry by entry to the defaults.
 */
#include "config/Config.h"

#include "ZipMiniature.h"

#include "core/BaseForm.h"
#include "forms/Units.h"

#include <QRegularExpression>

#include <cmath>

namespace config {

namespace {

// A length as the setting keeps it: the bar's extent less the two pixels the
// end handle sits before its far edge.
int SavedLength(double extent) { return int(std::lround(extent - forms::Px(2))); }

} // namespace

QString DefaultZipLinesText(const core::BaseForm& form)
{
    const core::ConfigForm& config = form.ConfigForm;
    const int across = SavedLength(config.sliderH_tray[0].Width());
    const int down = SavedLength(config.sliderV_tray[0].Height());
    return QStringLiteral("0,%1:1|0,%1:1|0,%2:1|0,%2:1").arg(across).arg(down);
}

void SetSliders(core::BaseForm& form, const QString& text)
{
    // Whole miniature twips, within a 16-bit field.
    static const QRegularExpression entry(QStringLiteral("^\\s*(\\d{1,5}),(\\d{1,5}):([01])\\s*$"));
    const QStringList entries = text.split(u'|');
    const QStringList defaults = DefaultZipLinesText(form).split(u'|');
    for (int k = 0; k < 4; ++k) {
        const auto valid = [](const QRegularExpressionMatch& m) {
            // Five digits can reach 99999, so the sum is tested too: "30000,3000:1" matches but
            // ends at 33000 and is refused.
            return m.hasMatch() && m.captured(1).toInt() + m.captured(2).toInt() <= 32767;
        };
        QRegularExpressionMatch match = k < entries.size() ? entry.match(entries[k]) : QRegularExpressionMatch();
        if (!valid(match))
            match = entry.match(defaults[k]);
        const int start = match.captured(1).toInt();
        // PlaceSlider wants an end, not a length: "200,400:1" passes 200 and 600. The two pixels
        // its drag adds are those SavedLength takes off when the text is written.
        PlaceSlider(form, k, start, start + match.captured(2).toInt(), match.captured(3) == u"1");
    }
}

QString GetSlidersText(const core::BaseForm& form)
{
    QStringList entries;
    for (const core::ZipLineForm* line : {&form.zipT, &form.zipB, &form.zipL, &form.zipR})
        entries << QStringLiteral("%1,%2:%3")
                       .arg(std::lround(line->SliderStart))
                       .arg(SavedLength(line->SliderExtent))
                       .arg(line->SliderChecked ? 1 : 0);
    return entries.join(u'|');
}

} // namespace config
