#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace forms {

// Fixed on both axes: Qt's high-DPI scaling maps logical pixels to real ones.
inline constexpr int TwipsPerPixel = 15;

// Twips of n pixels, on either axis: the one spelling of a pixel offset.
constexpr double Px(double n = 1) { return n * TwipsPerPixel; }

// A colour as the classic toolkit stores it: 0x00BBGGRR, or 0x800000NN for
// system colour NN.
using OleColor = std::uint32_t;

constexpr OleColor RGB(int r, int g, int b)
{
    return OleColor(r & 0xFF) | (OleColor(g & 0xFF) << 8) | (OleColor(b & 0xFF) << 16);
}

constexpr OleColor SystemColor(int index) { return 0x80000000u | OleColor(index); }

// System colour indices used by the program.
enum SysColor : int {
    vbScrollBars = 0,
    vbDesktop = 1,
    vbActiveTitleBar = 2,
    vbInactiveTitleBar = 3,
    vbMenuBar = 4,
    vbWindowBackground = 5,
    vbWindowFrame = 6,
    vbMenuText = 7,
    vbWindowText = 8,
    vbTitleBarText = 9,
    vbActiveBorder = 10,
    vbInactiveBorder = 11,
    vbApplicationWorkspace = 12,
    vbHighlight = 13,
    vbHighlightText = 14,
    vbButtonFace = 15,
    vbButtonShadow = 16,
    vbGrayText = 17,
    vbButtonText = 18,
    vbInactiveCaptionText = 19,
    vb3DHighlight = 20,
    vb3DDKShadow = 21,
    vb3DLight = 22,
    vbInfoText = 23,
    vbInfoBackground = 24,
};

QColor toQColor(OleColor color);
OleColor fromQColor(const QColor& color);

struct Font {
    QString Name = QStringLiteral("MS Sans Serif");
    double Size = 8.25; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;

    // The Qt font, sized in pixels at 96 dpi, with the classic faces mapped to
    // their metric-compatible Liberation fonts.
    QFont qfont() const;
    bool operator==(const Font&) const = default;
};

// The one copy of this font that every control with it shares: a handful of
// fonts serve thousands of controls. It lives as long as the process.
const Font& SharedFont(const Font& font);

// Pixel conversions for twips values, rounding to the nearest pixel.
int twipsToPixels(double twips);
double pixelsToTwips(double pixels);

} // namespace forms
