#include "config/Config.h"

#include "ZipMiniature.h"

#include "core/BaseForm.h"
#include "forms/App.h"

#include <QRect>
#include <QRegularExpression>

#include <algorithm>

namespace config {

namespace {

std::array<core::ZipLineForm*, 4> Lines(core::BaseForm& form)
{
    return {&form.zipT, &form.zipB, &form.zipL, &form.zipR};
}

// Pixels: far beyond any screen, and within a 16-bit field.
constexpr int MaxPixels = 32767;

} // namespace

QString DefaultZipLinesText(const core::BaseForm& form)
{
    const QRect screen = form.app().env().screen->screen();
    const int across = std::min(screen.width(), MaxPixels), down = std::min(screen.height(), MaxPixels);
    return QStringLiteral("0,%1:1|0,%1:1|0,%2:1|0,%2:1").arg(across).arg(down);
}

void SetSliders(core::BaseForm& form, const QString& text)
{
    static const QRegularExpression entry(QStringLiteral("^\\s*(\\d{1,5}),(\\d{1,5}):([01])\\s*$"));
    const QStringList entries = text.split(u'|');
    const QStringList defaults = DefaultZipLinesText(form).split(u'|');
    const auto lines = Lines(form);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto valid = [](const QRegularExpressionMatch& m) {
            return m.hasMatch() && m.captured(1).toInt() <= MaxPixels && m.captured(2).toInt() <= MaxPixels;
        };
        const QRegularExpressionMatch fallback = entry.match(defaults[qsizetype(i)]);
        QRegularExpressionMatch match =
            qsizetype(i) < entries.size() ? entry.match(entries[qsizetype(i)]) : QRegularExpressionMatch();
        if (!valid(match))
            match = fallback;
        lines[i]->SliderStart = match.captured(1).toInt();
        // A length of 0 (older files) runs to the edge's end.
        const int length = match.captured(2).toInt();
        lines[i]->SliderLength = length > 0 ? length : fallback.captured(2).toInt();
        lines[i]->SliderChecked = match.captured(3) == u"1";
    }
    ShowSlidersFromLines(form);
}

QString GetSlidersText(const core::BaseForm& form)
{
    QStringList entries;
    for (const core::ZipLineForm* line : {&form.zipT, &form.zipB, &form.zipL, &form.zipR})
        entries << QStringLiteral("%1,%2:%3")
                       .arg(line->SliderStart)
                       .arg(line->SliderLength)
                       .arg(line->SliderChecked ? 1 : 0);
    return entries.join(u'|');
}

} // namespace config
