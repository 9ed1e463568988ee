// The first start's sample page and Stored Section laid out with the faces
// this desktop has and measured as they are drawn: every line of every Text
// Block is shown. Run twice, the second time where fontconfig hides
// Liberation and DejaVu Sans stands in.
#include "lifecycle/DataFixture.h"

#include "app/Events.h"
#include "core/ButtonModel.h"
#include "core/TestPlatform.h"
#include "forms/RealServices.h"
#include "lifecycle/Timers.h"

#include <QFontInfo>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

struct RealFaces : DataFolder {
    forms::TestServices services;
    forms::FontMeasurer measurer;
    forms::App app{withRealText()};
    core::TestPlatform os;
    core::BaseForm form{app, os.platform()};

    forms::Environment withRealText()
    {
        forms::Environment env = services.environment();
        env.measurer = &measurer;
        return env;
    }

    RealFaces()
    {
        services.app = &app;
        app::ConnectEvents(form);
        EXPECT_TRUE(lifecycle::Form_Load(form));
        form.DataLoaded = false;
        lifecycle::TimerAA_Timer(form);
    }
};

// The height a note's text takes, laid out as a multi-line text box draws
// it: its paragraphs wrapped at blanks (anywhere in a word wider than a
// line) to the box's width less a pixel each side, and a pixel above and below.
int TextHeight(const QString& text, const QFont& font, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal height = 2;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width - 2);
            height += line.height();
        }
        layout.endLayout();
    }
    return qCeil(height);
}

TEST(TextBlockFit, EveryLineOfTheSampleTextBlocksIsShown)
{
    RealFaces t;
    const QString face = qEnvironmentVariableIsSet("FONTCONFIG_FILE") ? QStringLiteral("DejaVu Sans")
                                                                      : QStringLiteral("Liberation Sans");
    QStringList seen;
    for (const int b : t.form.ButtText.indices()) {
        if (b == 0 || !core::IsTextBlockButton(t.form, b))
            continue;
        const forms::TextBox& note = t.form.ButtText[b];
        seen << note.Text();
        const QFont font = note.font().qfont();
        EXPECT_EQ(QFontInfo(font).family(), face);
        const QSize area = note.pixelRect().size();
        EXPECT_LE(TextHeight(note.Text(), font, area.width()), area.height())
            << qPrintable(note.Text()) << " in " << area.width() << " x " << area.height() << " pixels";
    }
    // The page's eight and the Stored Section's four, the one-line ones of
    // the MainPanel among them.
    EXPECT_EQ(seen.size(), 12);
    EXPECT_TRUE(seen.contains(QStringLiteral("Drop frequently used stored items and Fancy Buttons here.")));
    EXPECT_TRUE(seen.contains(QStringLiteral("All running applications appear in the ActiveStack automatically.")));
}

} // namespace
