/*
 * Tests the text a label shows and the size it gives itself. One fixture measures with fixed
 * numbers, so that widths and heights can be worked out by hand; the other measures with the real
 * font, so that measured and painted sizes can be compared. Where painting matters, a test shows
 * the form, takes a snapshot and counts dark pixels. Sizes come back in the units of the label's
 * container, twips on the form and pixels in a box scaled so.
 */
#include "forms/Label.h"
#include "FormsFixture.h"
#include "forms/PictureBox.h"
#include "forms/RealServices.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace forms;

namespace {

struct Labels : FormsFixture, ::testing::Test {
    Label& label = form.create<Label>(QStringLiteral("InfoCaption"), &form);
};

TEST_F(Labels, MnemonicMarksAreTakenOutOfTheShownText)
{
    // A doubled mark becomes one and a single mark before a character disappears. In "A &&& B" the
    // first two give one and the third, before the blank, is dropped. A mark at the very end has
    // nothing to mark and stays, and with mnemonics off the caption is shown as it is.
    const struct {
        const char* caption;
        bool useMnemonic;
        const char* shown;
    } cases[] = {
        {"Fish && Chips", true, "Fish & Chips"},
        {"&Open", true, "Open"},
        {"A &&& B", true, "A & B"},
        {"Fish && Chips", false, "Fish && Chips"},
        {"trailing &", true, "trailing &"},
    };
    for (const auto& c : cases) {
        label.setUseMnemonic(c.useMnemonic);
        label.setCaption(QString::fromLatin1(c.caption));
        EXPECT_EQ(label.shownText(), QString::fromLatin1(c.shown)) << c.caption;
    }
}

// The FixedMeasurer gives 6 pixels a character and 13 a line at the default
// 11-pixel font.
TEST_F(Labels, AutoSizeMeasuresTheShownText)
{
    // The size given here is replaced as soon as AutoSize acts, but the position must stay, which
    // the check of Left confirms.
    label.Move(300, 450, 100, 100);
    label.setAutoSize(true);
    // The shown text counts, not the caption: "Fish & Chips" has 12 characters, so 12 * 6 pixels
    // at 15 twips make 1080. An empty caption has no width but still the height of one line, and
    // of two lines the longer one sets the width.
    const struct {
        const char* caption;
        double width, height;
    } cases[] = {
        {"Fish && Chips", 12 * 6 * 15, 13 * 15},
        {"", 0, 13 * 15},
        {"two\nlines here", 10 * 6 * 15, 2 * 13 * 15},
    };
    for (const auto& c : cases) {
        label.setCaption(QString::fromLatin1(c.caption));
        EXPECT_EQ(label.Width(), c.width) << c.caption;
        EXPECT_EQ(label.Height(), c.height) << c.caption;
        EXPECT_EQ(label.Left(), 300);
    }
    // The caption is still the last one, 10 characters wide: 60 pixels and 2 for the border.
    label.setBorderStyle(1);
    EXPECT_EQ(label.Width(), (10 * 6 + 2) * 15) << "a border adds a pixel on each side";
}

TEST_F(Labels, AutoSizeWithWordWrapKeepsTheWidthAndGrowsDown)
{
    label.Move(0, 0, 10 * 6 * 15, 100);
    // Wrapping goes on before AutoSize so that the width of ten characters is kept; AutoSize alone
    // would fit the width to the text.
    label.setWordWrap(true);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("one two three four"));
    EXPECT_EQ(label.Width(), 10 * 6 * 15);
    // "one two" takes 7 characters and "three" would make it 13, past the 10 that fit, while
    // "three four" fills the second line exactly.
    EXPECT_EQ(label.Height(), 2 * 13 * 15) << "\"one two\" and \"three four\"";
    label.setCaption(QStringLiteral("unbreakablewordhere"));
    EXPECT_EQ(label.Height(), 13 * 15) << "a long word keeps its own line";
}

// Lines stand a line spacing apart, the last one only its own height tall.
TEST_F(Labels, AutoSizeSetsLinesALineSpacingApart)
{
    // The extra 2 pixels go between lines: the spacing is 13 + 2 = 15, so three lines take 2 * 15
    // + 13 = 43 pixels, not 45.
    services.measurer.leading = 2;
    label.Move(0, 0, 10 * 6 * 15, 100);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("one\ntwo\nthree"));
    EXPECT_EQ(label.Height(), (2 * 15 + 13) * 15);
    label.setWordWrap(true);
    // AutoSize has just fitted the width to "three", so the width of ten characters has to be set
    // again, now that wrapping keeps it.
    label.setWidth(10 * 6 * 15);
    label.setCaption(QStringLiteral("one two three four five six"));
    EXPECT_EQ(label.Height(), (2 * 15 + 13) * 15) << "three wrapped lines";
}

// A form whose labels measure in the real font.
struct LabelInARealFont : ::testing::Test {
    // The member order matters: the app is built from an environment that points to the services
    // and the measurer, so both must exist before it, and they are destroyed after it.
    forms::TestServices services;
    forms::FontMeasurer measurer;
    forms::App app{WithRealMeasurer()};
    forms::Form form{app, QStringLiteral("TestForm")};

    // The services can learn of the app only here, once it has been built.
    LabelInARealFont() { services.app = &app; }
    // Runs while the members are still being initialised and may therefore use nothing but
    // services and measurer. It replaces the measurer in the environment and leaves the rest as
    // the test services supply it.
    forms::Environment WithRealMeasurer()
    {
        forms::Environment environment = services.environment();
        environment.measurer = &measurer;
        return environment;
    }
};

// Measured in the real font, a word-wrapped paragraph gets the height that
// painting it takes, so its last line is never cut.
TEST_F(LabelInARealFont, AWrappedTextIsAsTallAsItsPaintedLines)
{
    Label& label = form.create<Label>(QStringLiteral("Text"), &form);
    const QString text = QStringLiteral(
        "Pendrowmack is a new streamlined application that can be used to effectively organize files, bookmarks "
        "and running applications.  It provides the functions of a task manager, a file manager, a bookmark "
        "manager and a program launcher all in one standalone program.  It can be thought of as an alternative "
        "to the file manager, the desktop's application menu, web browser bookmarks, the desktop's task bar, task "
        "manager and the desktop.");
    for (const double size : {8.25, 9.75, 12.0}) {
        SCOPED_TRACE(size);
        label.setFont(Font{QStringLiteral("Arial"), size});
        // AutoSize is still on from the round before, so it is switched off first; the label then
        // starts again from 4695 twips, which is 313 pixels.
        label.setAutoSize(false);
        label.Move(0, 0, 4695, 100);
        label.setWordWrap(true);
        label.setAutoSize(true);
        label.setCaption(text);
        const QRect shown = label.pixelRect();
        // Qt wraps the same text in the same font and pixel width. The height of 10000 is just
        // room enough for the text not to be limited by it.
        const QRect painted =
            QFontMetrics(label.font().qfont()).boundingRect(QRect(0, 0, shown.width(), 10000), Qt::TextWordWrap, text);
        // The height may exceed the painted one by up to two line spacings but may not fall short
        // of it, since then the last line would be cut.
        EXPECT_GE(shown.height(), painted.height());
        EXPECT_LE(shown.height(), painted.height() + 2 * QFontMetrics(label.font().qfont()).lineSpacing())
            << "no blank lines below the text";
    }
}

// Measuring a text without showing it gives the Width that showing it gives,
// in the real font, whatever the label showed before.
TEST_F(LabelInARealFont, AutoSizeWidthIsTheWidthTheCaptionGives)
{
    auto& box = form.create<PictureBox>(QStringLiteral("Box"), &form);
    // Labels inside this box have their width in pixels, so the comparison is made in both units.
    box.setScaleMode(vbPixels);
    Label& inTwips = form.create<Label>(QStringLiteral("Text"), &form);
    Label& inPixels = form.create<Label>(QStringLiteral("Inner"), &box);
    const QString texts[] = {
        QString(),
        QStringLiteral("Calculator"),
        QStringLiteral("short\na second, longer line\n"),
        QStringLiteral("tab\tstops"),
        QStringLiteral("Fish && Chips &Open &"),
        QStringLiteral("\u6F22\u5B57\u304B\u306A \uFF37\uFF37"),
        QStringLiteral("WWWW"),
    };
    const struct {
        Label& label;
        bool autoSize, wordWrap, useMnemonic;
        int border;
    } setups[] = {
        {inTwips, true, false, true, 0},  {inTwips, true, false, false, 0}, {inTwips, true, false, true, 1},
        {inPixels, true, false, true, 1}, {inTwips, false, false, true, 0}, {inTwips, true, true, true, 0},
    };
    for (const auto& s : setups) {
        // The state left by the previous setup is cleared first: with AutoSize still on, the width
        // given to Move might not last. AutoSize comes on last, when font, wrapping and border are
        // in place.
        s.label.setAutoSize(false);
        s.label.Move(0, 0, 1200, 300);
        s.label.setFont(Font{QStringLiteral("Arial"), 9.75, true});
        s.label.setWordWrap(s.wordWrap);
        s.label.setUseMnemonic(s.useMnemonic);
        s.label.setBorderStyle(s.border);
        s.label.setAutoSize(s.autoSize);
        for (const QString& text : texts) {
            SCOPED_TRACE(testing::Message()
                         << s.label.Name().toStdString() << " auto " << s.autoSize << " wrap " << s.wordWrap
                         << " mnemonic " << s.useMnemonic << " border " << s.border << " text " << text.toStdString());
            // Asked before the caption is set, while the label still shows the previous text, so
            // an answer that depended on the current caption would differ from the width read
            // below.
            const double measured = s.label.autoSizeWidth(text);
            s.label.setCaption(text);
            EXPECT_EQ(measured, s.label.Width());
        }
    }
}

// A file's path in italics, as a button's path line shows it: letters that
// the italic face lacks (Arabic here) are drawn all the same, as upright
// letters, and measured as drawn.
TEST_F(LabelInARealFont, LettersAnItalicFaceLacksAreDrawnUpright)
{
    Label& label = form.create<Label>(QStringLiteral("Text"), &form);
    label.setFont(Font{QStringLiteral("Arial"), 8.25, false, true});
    // Black on an opaque white ground, so that a dark pixel can be nothing but a letter.
    label.setBackStyle(1);
    label.setBackColor(RGB(255, 255, 255));
    label.setForeColor(RGB(0, 0, 0));
    label.setAutoSize(true);
    const QString arabic = QStringLiteral("\u0645\u0644\u0641 \u0639\u0631\u0628\u064A");
    label.setCaption(arabic);
    form.Show();
    const QImage shot = form.snapshot();
    const QRect r = label.pixelRect();
    int inked = 0;
    // The right and bottom edges of a QRect belong to it, hence the inclusive bounds.
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            inked += shot.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(inked, 20) << "the Arabic letters are drawn";
    // The expected width is that of the same font without its slant; two pixels are left for
    // rounding.
    QFont upright = label.font().qfont();
    upright.setItalic(false);
    EXPECT_NEAR(r.width(), QFontMetricsF(upright).horizontalAdvance(arabic), 2);
}

// Measured at 6 pixels a character but painted in a real font, where "w" is
// wider: the auto-sized line still shows whole, never wrapped below its
// one-line height.
TEST_F(Labels, AnAutoSizedLineNeverWraps)
{
    label.Move(0, 0, 100, 100);
    label.setBackStyle(1);
    label.setBackColor(RGB(255, 255, 255));
    label.setForeColor(RGB(0, 0, 0));
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("ab wwwwwwwwwwww"));
    form.Show();
    const QImage shot = form.snapshot();
    int inked = 0;
    // By the fixed measure "ab" and its blank end at 18 pixels, so the columns from 30 on belong
    // to the w's. Had they wrapped, they would stand below the 13 rows of the single line and this
    // area would be blank.
    for (int x = 30; x < 85; ++x)
        for (int y = 0; y < 13; ++y)
            inked += shot.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(inked, 0) << "the w's stay on the label's one line";
}

TEST_F(Labels, AutoSizeUsesTheContainersScale)
{
    auto& box = form.create<PictureBox>(QStringLiteral("Box"), &form);
    box.setBorderStyle(0);
    box.Move(0, 0, 1500, 1500);
    box.setScaleMode(vbPixels);
    auto& inner = form.create<Label>(QStringLiteral("Inner"), &box);
    inner.setAutoSize(true);
    inner.setCaption(QStringLiteral("abc"));
    // Three characters of 6 pixels and one line of 13, without the factor 15 that a label on the
    // form would have.
    EXPECT_EQ(inner.Width(), 18);
    EXPECT_EQ(inner.Height(), 13);
}

} // namespace
