// The first start's sample page and Stored Section laid out with the faces
// this desktop has, measured as they are drawn: every line of every Text
// Block is shown. Run twice, the second time where fontconfig hides
// Liberation (a second face stands in).
#include "lifecycle/DataFixture.h"

#include "app/Events.h"
#include "core/ButtonModel.h"
#include "core/TestPlatform.h"
#include "forms/RealServices.h"
#include "forms/TextPane.h"
#include "lifecycle/Timers.h"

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

TEST(TextBlockFit, EveryLineOfTheSampleTextBlocksIsShown)
{
    RealFaces t;
    int blocks = 0;
    for (const int b : t.form.ButtText.indices()) {
        if (b == 0 || !core::IsTextBlockButton(t.form, b))
            continue;
        ++blocks;
        const forms::TextBox& note = t.form.ButtText[b];
        const QSize area = note.pixelRect().size();
        const forms::TextPane::Lines lines =
            forms::TextPane::linesIn(note.Text(), note.font().qfont(), area, Qt::AlignLeft);
        EXPECT_EQ(lines.fit, lines.total)
            << qPrintable(note.Text()) << " in " << area.width() << " x " << area.height() << " pixels";
    }
    EXPECT_EQ(blocks, 12) << "the sample page's and the Stored Section's Text Blocks";
}

} // namespace
