#include "Units.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace forms {

namespace {

QColor systemColor(int index)
{
    // The desktop colour has no palette role; the others follow the palette so
    // the program matches the user's theme.
    if (index == vbDesktop)
        return QColor(58, 110, 165);
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case vbScrollBars:
        return pal.color(QPalette::Button);
    case vbActiveTitleBar:
        return pal.color(QPalette::Highlight);
    case vbInactiveTitleBar:
        return pal.color(QPalette::Inactive, QPalette::Highlight);
    case vbMenuBar:
        return pal.color(QPalette::Window);
    case vbWindowBackground:
        return pal.color(QPalette::Base);
    case vbWindowFrame:
        return pal.color(QPalette::Shadow);
    case vbMenuText:
        return pal.color(QPalette::WindowText);
    case vbWindowText:
        return pal.color(QPalette::Text);
    case vbTitleBarText:
        return pal.color(QPalette::HighlightedText);
    case vbActiveBorder:
        return pal.color(QPalette::Window);
    case vbInactiveBorder:
        return pal.color(QPalette::Window);
    case vbApplicationWorkspace:
        return pal.color(QPalette::Dark);
    case vbHighlight:
        return pal.color(QPalette::Highlight);
    case vbHighlightText:
        return pal.color(QPalette::HighlightedText);
    case vbButtonFace:
        return pal.color(QPalette::Button);
    case vbButtonShadow:
        return pal.color(QPalette::Dark);
    case vbGrayText:
        return pal.color(QPalette::Disabled, QPalette::Text);
    case vbButtonText:
        return pal.color(QPalette::ButtonText);
    case vbInactiveCaptionText:
        return pal.color(QPalette::Inactive, QPalette::HighlightedText);
    case vb3DHighlight:
        return pal.color(QPalette::Light);
    case vb3DDKShadow:
        return pal.color(QPalette::Shadow);
    case vb3DLight:
        return pal.color(QPalette::Midlight);
    case vbInfoText:
        return pal.color(QPalette::ToolTipText);
    case vbInfoBackground:
        return pal.color(QPalette::ToolTipBase);
    default:
        return pal.color(QPalette::Window);
    }
}

// The faces the classic ones map to, with the height of their line (ascent
// and descent) and the width of a sentence of ordinary text (StandInSentence)
// in ems, which layouts (a Text Block's lines, a row's height, a label's
// width) were made for, and the generic family that stands in for each.
struct Designed {
    double lineHeight;
    double sentenceWidth;
    const char* generic;
};

std::optional<Designed> designedFace(const QString& face)
{
    if (face == u"Liberation Sans")
        return Designed{1.117, 19.787, "sans-serif"};
    if (face == u"Liberation Serif")
        return Designed{1.107, 18.273, "serif"};
    if (face == u"Liberation Mono")
        return Designed{1.133, 25.804, "monospace"};
    return std::nullopt;
}

// Ordinary text, by whose width a stand-in face is measured.
QString StandInSentence() { return QStringLiteral("The quick brown fox jumps over the lazy dog"); }

// Narrower than this a stand-in is not made: its letters would crowd.
constexpr int MinStandInStretch = 50;

QString mappedFace(const QString& name)
{
    // Every label asks for its font: compared in place, without a lowered copy.
    const auto is = [&name](std::initializer_list<const char*> faces) {
        return std::any_of(faces.begin(), faces.end(), [&name](const char* face) {
            return name.compare(QLatin1String(face), Qt::CaseInsensitive) == 0;
        });
    };
    if (is({"arial", "ms sans serif", "tahoma", "verdana"}))
        return QStringLiteral("Liberation Sans");
    if (is({"times new roman"}))
        return QStringLiteral("Liberation Serif");
    if (is({"courier new", "courier"}))
        return QStringLiteral("Liberation Mono");
    return name;
}

// The fonts made so far, shared by every control that asks for one alike.
std::vector<std::pair<Font, QFont>> madeFonts;

struct FontHash {
    std::size_t operator()(const Font& f) const
    {
        return qHashMulti(0, f.Name, f.Size, f.Bold, f.Italic, f.Underline, f.Strikethrough);
    }
};

} // namespace

QColor toQColor(OleColor color)
{
    if (color & 0x80000000u)
        return systemColor(int(color & 0xFFu));
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

OleColor fromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

const Font& SharedFont(const Font& font)
{
    // A set's elements stay where they are as it grows.
    static std::unordered_set<Font, FontHash> fonts;
    return *fonts.insert(font).first;
}

QFont Font::qfont() const
{
    // A window uses a handful of fonts, asked for by every label it fits and
    // paints: each is made once and shared, which also lets text measuring
    // know it again at a glance.
    constexpr std::size_t MaxFonts = 64;
    const auto known =
        std::find_if(madeFonts.begin(), madeFonts.end(), [this](const auto& m) { return m.first == *this; });
    if (known != madeFonts.end())
        return known->second;
    const QString face = mappedFace(Name);
    QFont f(face);
    const int pixels = std::max(1, int(std::lround(Size * 96.0 / 72.0)));
    f.setPixelSize(pixels);
    f.setBold(Bold);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    f.setStrikeOut(Strikethrough);
    // Where the face is missing, the desktop's own face of its kind stands in
    // (not a look-alike, whose lines are often far taller), made as small as
    // it must be for its lines to take no more height than the face's
    // would, and as narrow for a line to hold no fewer words, so text fits
    // where the layout left room for it.
    if (const auto designed = designedFace(face); designed && QFontInfo(f).family() != face) {
        f.setFamily(QString::fromLatin1(designed->generic));
        // A pixel of room for rounding each to whole pixels.
        const double room = designed->lineHeight * pixels + 1;
        for (int size = pixels; size > 1 && QFontMetricsF(f).height() > room;)
            f.setPixelSize(--size);
        const double wide = designed->sentenceWidth * pixels + 1;
        int stretch = QFont::Unstretched;
        // A condensed face may stand in for part of the way: measured anew each step.
        for (double width = QFontMetricsF(f).horizontalAdvance(StandInSentence()); width > wide;) {
            if (stretch <= MinStandInStretch)
                break;
            stretch = std::max(MinStandInStretch, std::min(stretch - 1, int(stretch * wide / width)));
            f.setStretch(stretch);
            width = QFontMetricsF(f).horizontalAdvance(StandInSentence());
        }
    }
    if (madeFonts.size() >= MaxFonts)
        madeFonts.clear();
    // Fonts must go before the application's font cache does.
    if (madeFonts.empty())
        qAddPostRoutine([] { madeFonts.clear(); });
    madeFonts.emplace_back(*this, f);
    return f;
}

int twipsToPixels(double twips) { return int(std::lround(twips / TwipsPerPixel)); }

double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

} // namespace forms
