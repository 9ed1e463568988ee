#include "ConfigFixture.h"

#include "lifecycle/SettingsFile.h"
#include "window/Colors.h"
#include "window/Window.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

using ConfigScreen = ConfigFixture;

int PixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// The credits logo is drawn when the screen first opens; its sunken frame
// is drawn over it, and a change of colours keeps both.
TEST_F(ConfigScreen, TheCreditsLogoShowsInItsFrameAndOutlastsAColourChange)
{
    const QRgb ink = qRgb(30, 60, 110);
    const auto frameCorner = [&] { return config.Logo.Image().pixel(0, 0); };
    open();
    const int inked = PixelsOf(config.Logo.Image(), ink);
    EXPECT_GT(inked, 200) << "the product's picture and name";
    const QRgb frame = frameCorner();
    EXPECT_NE(frame, config.Logo.Image().pixel(3, 3)) << "the frame is drawn over the picture's ground";
    exit();
    window::SetColors(form);
    open();
    EXPECT_EQ(PixelsOf(config.Logo.Image(), ink), inked);
    EXPECT_EQ(frameCorner(), frame);
}

// The information picture previews the scheme: each sample takes its area's
// colour, the MainPanel button sample carries the name, and the tray row
// stands over the links that name it.
TEST_F(ConfigScreen, ThePreviewShowsEveryAreaOnItsSample)
{
    window::SetAreaColors(form, QStringLiteral("TopBar"), QString::number(0x203040));
    window::SetAreaColors(form, QStringLiteral("SidePanel"), QString::number(0x405060));
    window::SetAreaColors(form, QStringLiteral("MainPanel"), QString::number(0x607080));
    open();
    const struct {
        forms::OleColor colour;
        std::vector<forms::Control*> samples;
    } areas[] = {
        {0x203040, {&config.BoxTopCover}},
        {0x405060, {&config.TaskBook, &config.ConfigTaskBook, &config.Button1}},
        {0x607080,
         {&config.TaskBar, &config.ConfigTaskBar, &config.Button2, &config.Printertray, &config.Printer,
          &config.Recycletray, &config.RecyclePic, &config.CaddieTray}},
    };
    for (const auto& area : areas)
        for (const forms::Control* sample : area.samples) {
            SCOPED_TRACE(sample->Name().toStdString());
            EXPECT_EQ(sample->BackColor(), area.colour);
            EXPECT_TRUE(sample->isShowing());
        }
    EXPECT_EQ(config.NickName.container(), &config.Button2);
    for (forms::PictureBox* framed : {&config.Printertray, &config.Recycletray, &config.Button2})
        EXPECT_NE(framed->Image().pixel(0, 0), framed->Image().pixel(5, 5)) << framed->Name().toStdString();
    const struct {
        const forms::Control& sample;
        int link;
    } row[] = {{config.NewBox, 11}, {config.Printertray, 10}, {config.Recycletray, 9}};
    for (const auto& r : row) {
        SCOPED_TRACE(r.link);
        const forms::Label& link = config.InfoLink[r.link];
        const double middle = r.sample.Left() + r.sample.Width() / 2;
        EXPECT_GT(middle, link.Left());
        EXPECT_LT(middle, link.Left() + link.Width());
        EXPECT_LT(r.sample.Top() + r.sample.Height(), link.Top());
    }
    EXPECT_FALSE(config.NewBox.Picture().isNull());
}

TEST_F(ConfigScreen, MoreOptionsOpensTheScreenInsteadOfTheMainWindowAndTheExitLabelComesBack)
{
    form.BoxEdgeWidth = 9;
    config.BoxEdgeWidth_in.setText(QStringLiteral("17"));
    open();
    EXPECT_TRUE(config.Visible());
    EXPECT_TRUE(config.MainTray.Visible());
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(config.BoxEdgeWidth_in.Text(), u"9") << "an unapplied edit of an earlier visit is dropped";

    input.move(config.StuffBack);
    EXPECT_EQ(config.Info.Text(), u"Click to exit this configuration screen.");
    EXPECT_TRUE(config.butbord[1].Visible());

    exit();
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(config.Visible());
    EXPECT_TRUE(QFileInfo::exists(path(QLatin1String(core::SettingsFileName))));
}

// A double click on the exit label: its second click lands on the main
// window that the first one brought back, on the page heading or the page's
// background. It opens no PageMenu and changes no width there, where a
// double click made wholly on the main window acts.
TEST_F(ConfigScreen, TheSecondClickOfADoubleClickOnTheExitDoesNothingInTheMainWindow)
{
    const QPointF heading(600, 100), background(form.viewer.Left() + 300, 60);
    const struct {
        const char* what;
        forms::Control* under;
        QPointF at;
    } cases[] = {{"the page heading", &form.TopPageButTray, heading},
                 {"the page background", &form.PageBack, background}};
    const double buttons = form.SidePanelTray_tray.Width(), boxes = form.viewer.Width();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        exit();
        input.secondClick(*c.under, c.at);
        services.clock.advance(1000);
        EXPECT_FALSE(form.PageMenuTray_tray.Visible());
        EXPECT_FALSE(form.Timer4Bars.Enabled());
        EXPECT_EQ(form.SidePanelTray_tray.Width(), buttons);
        EXPECT_EQ(form.viewer.Width(), boxes);
    }
    input.dblClick(form.PageBack, background);
    EXPECT_EQ(form.viewer.Left(), 0) << "the Box Section over the window";
}

TEST_F(ConfigScreen, AReleaseOnTheBareBackgroundReturnsAsTheExitLabelDoes)
{
    open();
    input.click(config.MainTray, QPointF(config.MainTray.Width() / 2, 420));
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(config.Visible());
}

TEST_F(ConfigScreen, ADoubleClickOnMoreOptionsOpensNothing)
{
    input.dblClick(form.BigButton);
    services.clock.advance(400);
    EXPECT_FALSE(config.Visible());
    EXPECT_TRUE(form.Visible());
}

TEST_F(ConfigScreen, TheFirstStartPointerOpensTheScreenAndPointsAtItsInfoBar)
{
    form.FirstStart.setVisible(true);
    services.prompt.expect(QStringLiteral("Always check the InfoBar"));
    input.click(form.FirstStart);
    services.clock.advance(200);
    EXPECT_TRUE(config.Visible());
    EXPECT_TRUE(config.Info.Text().startsWith(u"This is the InfoBar."));
    EXPECT_FALSE(form.FirstStart.Visible());
    EXPECT_TRUE(services.prompt.allAnswered());
}

TEST_F(ConfigScreen, MinimisingGoesBackWithoutApplyingTheWidths)
{
    open();
    config.BoxEdgeWidth_in.setText(QStringLiteral("15"));
    config.setWindowState(forms::vbMinimized);
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(config.Visible());
    EXPECT_EQ(form.BoxEdgeWidth, 6);
}

// A width field is clamped when it loses the focus and again on the way back,
// where the box edge width takes the field's value.
TEST_F(ConfigScreen, WidthFieldsAreClampedAndAppliedOnReturn)
{
    struct Case {
        const char* typed;
        const char* shown;
        int applied;
    };
    for (const Case c :
         {Case{"25", "20", 20}, Case{"1", "3", 3}, Case{"7", "7", 7}, Case{"-4", "3", 3}, Case{"wide", "6", 6}}) {
        SCOPED_TRACE(c.typed);
        form.BoxEdgeWidth = 6;
        open();
        config.BoxEdgeWidth_in.setText(QString());
        input.typeText(config.BoxEdgeWidth_in, QString::fromLatin1(c.typed));
        input.key(config.MPEdgeWidth_in, forms::vbKeyEnd);
        EXPECT_EQ(config.BoxEdgeWidth_in.Text(), QLatin1String(c.shown));
        exit();
        EXPECT_EQ(form.BoxEdgeWidth, c.applied);
    }
}

// "Show Box Features While Resizing" waits for the exit: a tick alone changes
// nothing, the exit applies it.
TEST_F(ConfigScreen, BoxFeaturesWhileResizingCountsFromTheExit)
{
    ASSERT_EQ(form.ReDrawBoxx, 0);
    open();
    input.click(config.ReDrawBoxxC);
    ASSERT_EQ(config.ReDrawBoxxC.Value(), forms::vbChecked);
    EXPECT_EQ(form.ReDrawBoxx, 0);
    exit();
    EXPECT_EQ(form.ReDrawBoxx, 1);
}

TEST_F(ConfigScreen, HintsFollowThePointerButWaitForAHeldMainHint)
{
    open();
    input.move(config.RenameAct_ck);
    EXPECT_TRUE(config.Info.Text().startsWith(u"Checking this option allows you to alter active button nicknames."));
    input.move(config.OptionsTray, QPointF(3800, 8000));
    EXPECT_EQ(config.Info.Text(), u"P e n d r o w m a c k");
    form.Timer4title.setEnabled(true);
    input.move(config.MPwidth);
    EXPECT_EQ(config.Info.Text(), u"P e n d r o w m a c k");
}

// Any release says so; a primary click ticks the box first, so that the
// message, which holds the pointer while it shows, cannot undo the click. A
// restart keeps the tick.
TEST_F(ConfigScreen, AnyReleaseOverTheColourOptionSaysItWaitsForTheNextStart)
{
    std::vector<int> valuesShown;
    services.prompt.onShow = [&](const QString&) { valuesShown.push_back(config.Colors_ck.Value()); };
    open();
    for (const int button : {forms::vbRightButton, forms::vbLeftButton}) {
        services.prompt.expect(QStringLiteral("take effect the next time Pendrowmack is started"));
        input.click(config.Colors_ck, std::nullopt, button);
        QCoreApplication::sendPostedEvents(config.Colors_ck.widget(), QEvent::MetaCall);
    }
    EXPECT_TRUE(services.prompt.allAnswered());
    EXPECT_EQ(valuesShown, (std::vector<int>{forms::vbUnchecked, forms::vbChecked}));
    services.prompt.onShow = nullptr;

    form.DataLoaded = true;
    config.Unload(forms::vbFormControlMenu);
    config.Colors_ck.setValue(forms::vbUnchecked);
    lifecycle::SettingsLoad(form);
    EXPECT_EQ(config.Colors_ck.Value(), forms::vbChecked);
}

TEST_F(ConfigScreen, ClosingTheScreenEndsTheProgramAfterSaving)
{
    form.DataLoaded = true;
    open();
    config.Unload(forms::vbFormControlMenu);
    EXPECT_TRUE(QFileInfo::exists(path(QLatin1String(core::ButtonsFileName))));
    EXPECT_FALSE(config.Visible());
}

// The options view scrolls in four steps of a quarter of the overflow plus
// 40 pixels; a viewer up to 9140 twips high has its vertical bar.
TEST_F(ConfigScreen, TheOptionsScrollInQuarterStepsAndScrollingClosesTheHelpBox)
{
    open();
    config.setWidth(12000);
    for (double height : {9145.0, 9130.0}) {
        config.setHeight(config.Height() + height - config.OptionsViewer.Height());
        EXPECT_EQ(config.OptionsViewer.Height(), height);
        EXPECT_EQ(config.VScroll1Tray.Visible(), height <= 9140);
    }
    EXPECT_TRUE(config.HScroll1Tray.Visible());

    config.HelpInfoBox.setVisible(true);
    config.HScroll1.setValue(3);
    const double overflow = config.OptionsTray.Width() - config.OptionsViewer.Width();
    EXPECT_DOUBLE_EQ(config.OptionsTray.Left(), -3 * (overflow / 4 + 40 * 15));
    EXPECT_FALSE(config.HelpInfoBox.Visible());

    config.setWidth(config.Width() + 300);
    EXPECT_EQ(config.OptionsTray.Left(), 0) << "a resize shows the top-left corner again";
    EXPECT_EQ(config.HScroll1.Value(), 3);
}

} // namespace
