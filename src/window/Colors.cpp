/*
 * Turns colour text into OLE colour numbers and back, picks the base colour of each window area
 * and shades colours by named rules. SetColors drives the flow: a default arrives as decimal text,
 * GetColors resolves it, splits it into components, applies the rule if there is one, and hands
 * "&H" text to SetAreaColors. ColorFromText reads both the decimal and the "&H" form, so results
 * can be fed back in.
 */
#include "window/Colors.h"

#include "window/Window.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"

#include <algorithm>
#include <cmath>

namespace window {

using forms::OleColor;

namespace {

struct Shade {
    double scale;
    int add;
};

// Per component: blue, green, red.
struct ShadeRule {
    const char16_t* name;
    Shade blue, green, red;
};

// Scaling leaves a zero component at zero, while adding lightens even black: HighLightSlighter
// turns 0 into 34.
constexpr ShadeRule kShades[] = {
    {u"HighLight", {1.25, 0}, {1.25, 0}, {1.25, 0}}, {u"HighLightBluish", {1, 0}, {1, 10}, {1, 10}},
    {u"HighLightSlight", {1, 50}, {1, 50}, {1, 50}}, {u"HighLightSlighter", {1, 34}, {1, 34}, {1, 34}},
    {u"Shadow", {0.5, 0}, {0.5, 0}, {0.5, 0}},       {u"ShadowSlight", {0.9, 0}, {0.9, 0}, {0.9, 0}},
};

int Apply(int component, Shade shade)
{
    // The fraction is dropped, not rounded: 193 at 0.5 gives 96.5, then 96. Clamping keeps 240 at
    // 1.25, which is 300, within one byte.
    const double v = std::trunc(component * shade.scale + shade.add);
    return int(std::clamp(v, 0.0, 255.0));
}

QString Hex2(int v)
{
    constexpr char digits[] = "0123456789ABCDEF";
    const char pair[] = {digits[(v >> 4) & 0xF], digits[v & 0xF]};
    return QString::fromLatin1(pair, 2);
}

bool OptionChecked(const core::BaseForm& form) { return form.ConfigForm.Colors_ck.Value() != 0; }

// The signed cast prints system colours, whose top bit is set, as negative numbers: &H8000000F
// becomes -2147483633.
QString DecimalText(OleColor color) { return QString::number(qint32(color)); }

} // namespace

OleColor ColorFromText(const QString& text)
{
    const QString t = text.trimmed();
    // Unreadable digits after the prefix give 0, as toUInt returns on failure.
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return OleColor(t.mid(2).toUInt(nullptr, 16));
    bool ok = false;
    // Most colours are whole numbers, read without the dearer decimal parse.
    if (const qint64 whole = t.toLongLong(&ok); ok)
        return OleColor(whole);
    const double v = t.toDouble(&ok);
    // Infinity and NaN parse as doubles but have no integer value, so they are turned away before
    // the cast.
    if (!ok || !std::isfinite(v))
        return 0;
    return OleColor(qint64(std::nearbyint(v)));
}

QString DefaultTopBarColor(const core::BaseForm& form)
{
    return DecimalText(OptionChecked(form) ? forms::SystemColor(forms::vbButtonFace) : forms::RGB(193, 193, 193));
}

QString DefaultSidePanelColor(const core::BaseForm& form)
{
    return DecimalText(OptionChecked(form) ? forms::SystemColor(forms::vbDesktop) : forms::RGB(58, 110, 165));
}

QString DefaultMainPanelColor(const core::BaseForm& form)
{
    return DecimalText(OptionChecked(form) ? forms::SystemColor(forms::vbInactiveTitleBar) : forms::RGB(128, 128, 128));
}

QString GetColors(const QString& inColor, const QString& which)
{
    // A system colour holds an index in its low byte, so it must be resolved before it is split
    // into components.
    const qint32 v = core::TranslateColor(ColorFromText(inColor));
    const quint32 rgb = quint32(v);
    int blue = (rgb >> 16) & 0xFF;
    int green = (rgb >> 8) & 0xFF;
    int red = rgb & 0xFF;
    for (const ShadeRule& rule : kShades) {
        // The match is case-sensitive, and a name missing from the table, such as "Safe", leaves
        // the components as they are: RGB(58, 110, 165) comes out as &HA56E3A.
        if (which == rule.name) {
            blue = Apply(blue, rule.blue);
            green = Apply(green, rule.green);
            red = Apply(red, rule.red);
            break;
        }
    }
    return QStringLiteral("&H") + Hex2(blue) + Hex2(green) + Hex2(red);
}

OleColor Shade(OleColor color, const QString& which)
{
    return ColorFromText(GetColors(QString::number(qint32(color)), which));
}

void SetColors(core::BaseForm& form)
{
    SetAreaColors(form, QStringLiteral("TopBar"), GetColors(DefaultTopBarColor(form), QStringLiteral("Safe")));
    SetAreaColors(form, QStringLiteral("SidePanel"), GetColors(DefaultSidePanelColor(form), QStringLiteral("Safe")));
    SetAreaColors(form, QStringLiteral("BoxxArea"), GetColors(DefaultSidePanelColor(form), QStringLiteral("Safe")));
    SetAreaColors(form, QStringLiteral("MainPanel"), GetColors(DefaultMainPanelColor(form), QStringLiteral("Safe")));
    const OleColor fore =
        ColorFromText(GetColors(DecimalText(form.ButtNickname[0].ForeColor()), QStringLiteral("HighLightSlighter")));
    form.cr[0].setForeColor(fore);
    form.CommandRunner[0].setForeColor(fore);
}

} // namespace window
