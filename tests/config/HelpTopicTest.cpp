/*
 * Clicks the help links of the configuration screen and checks the topic box they open: where it
 * lands, how tall it is, and what its copy, online and close controls do. The fixture's
 * constructor opens the screen, so each test begins with it showing. Tests go from one link to the
 * next without closing the box in between.
 */
#include "ConfigFixture.h"

namespace {

struct HelpTopics : ConfigFixture {
    HelpTopics() { open(); }
};

TEST_F(HelpTopics, ALinkOpensItsTopicUnderItWithinTheWindow)
{
    for (int button : {forms::vbLeftButton, forms::vbRightButton}) {
        // Hidden before each click, so that the second pass proves the right button opens the box
        // itself rather than finding it still open.
        config.HelpInfoBox.setVisible(false);
        input.click(config.InfoLink[3], std::nullopt, button);
        EXPECT_TRUE(config.HelpInfoBox.Visible());
        EXPECT_TRUE(config.HelpInfoText.Caption().startsWith(u"The TaskBook is a collection"));
    }
    EXPECT_GT(config.HelpInfoBox.Top(), forms::InputSim::formPixels(config.InfoLink[3]).y() * 15)
        << "the box opens below the link";

    // Near the right edge the box stops 4 pixels inside the window.
    input.click(config.InfoLink[2]);
    // Positions are in twips, 15 to a pixel, so the gap of 4 pixels is 60 twips.
    EXPECT_DOUBLE_EQ(config.HelpInfoBox.Left() + config.HelpInfoBox.Width(), config.ScaleWidth() - 4 * 15);
    EXPECT_DOUBLE_EQ(config.OnlineLink.Top(), config.HelpInfoText.Top() + config.HelpInfoText.Height() + 10 * 15);

    input.click(config.HelpInfoClose);
    EXPECT_FALSE(config.HelpInfoBox.Visible());
}

TEST_F(HelpTopics, CopyThisTextCopiesTheShownTextAndTheOnlineLinkOpensTheForum)
{
    input.click(config.InfoLink[2]);
    input.click(config.CopyText);
    EXPECT_EQ(services.clipboard.text(),
              u"Click 'Find More Info Online' below for the latest information on Known Issues & Limitations.");
    input.click(config.OnlineLink);
    // Another topic is shown before the second click on the online link; both clicks must ask the
    // shell for the same address.
    input.click(config.InfoLink[5]);
    input.click(config.OnlineLink);
    ASSERT_EQ(shell.calls.size(), 2);
    EXPECT_EQ(shell.calls[0], shell.calls[1]);
    EXPECT_TRUE(shell.calls[0].startsWith(u"web https://"));
}

TEST_F(HelpTopics, TheLinkUnderThePointerAloneIsUnderlined)
{
    input.move(config.InfoLink[7]);
    input.move(config.InfoLink[8]);
    EXPECT_TRUE(config.InfoLink[8].font().Underline);
    EXPECT_FALSE(config.InfoLink[7].font().Underline);
    input.move(config.InfoPix, QPointF(6000, 4000));
    EXPECT_FALSE(config.InfoLink[8].font().Underline);
    EXPECT_EQ(config.Info.Text(), u"Click links for more information about a given topic.");
}

} // namespace

namespace {

// Every topic shows whole: the text label is as tall as its lines at the
// width it is shown at, and the link row lies below it.
TEST_F(HelpTopics, EveryTopicShowsItsLastLine)
{
    forms::Label& text = config.HelpInfoText;
    for (int topic : config.InfoLink.indices()) {
        SCOPED_TRACE(topic);
        input.click(config.InfoLink[topic]);
        const double shown = text.Height();
        const QString caption = text.Caption();
        // Emptied first so that setting the caption again is a real change and the label measures
        // its text afresh.
        text.setCaption(QString());
        text.setCaption(caption);
        EXPECT_EQ(shown, text.Height()) << "measured at the width it is shown at";
        EXPECT_GE(config.OnlineLink.Top(), text.Top() + text.Height());
        EXPECT_GE(config.HelpInfoBox.Height(), config.OnlineLink.Top() + config.OnlineLink.Height());
    }
}

} // namespace
