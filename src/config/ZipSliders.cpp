#include "config/Config.h"

#include "core/BaseForm.h"

#include <QRegularExpression>

namespace config {

namespace {

std::array<core::ZipLineForm*, 4> Lines(core::BaseForm& form)
{
    return {&form.zipT, &form.zipB, &form.zipL, &form.zipR};
}

// Pixels: far beyond any screen, and within a 16-bit field.
constexpr int MaxPixels = 32767;

} // namespace

QString DefaultZipLinesText() { return QStringLiteral("0,0:1|0,0:1|0,0:1|0,0:1"); }

void SetSliders(core::BaseForm& form, const QString& text)
{
    static const QRegularExpression entry(QStringLiteral("^\\s*(\\d{1,5}),(\\d{1,5}):([01])\\s*$"));
    const QStringList entries = text.split(u'|');
    const auto lines = Lines(form);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int start = 0, length = 0;
        bool enabled = true;
        const auto match =
            qsizetype(i) < entries.size() ? entry.match(entries[qsizetype(i)]) : QRegularExpressionMatch();
        if (match.hasMatch() && match.captured(1).toInt() <= MaxPixels && match.captured(2).toInt() <= MaxPixels) {
            start = match.captured(1).toInt();
            length = match.captured(2).toInt();
            enabled = match.captured(3) == u"1";
        }
        lines[i]->SliderStart = start;
        lines[i]->SliderLength = length;
        lines[i]->SliderChecked = enabled;
    }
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
