#include "ConfigFixture.h"

#include "lifecycle/SettingsFile.h"
#include "window/Colors.h"
#include "window/Window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <functional>
#include <optional>
#include <string>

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

// The credits give the version the program answers --version with on the
// terminal: one version, as the configuration screen has always shown it.
TEST_F(ConfigScreen, TheCreditsGiveTheVersionThatVersionAnswers)
{
    QProcess program;
    program.start(QStringLiteral(PM_PROGRAM), {QStringLiteral("--version")});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.readAllStandardOutput(), "Pendrowmack 1.0.0.0\n");
    open();
    EXPECT_EQ(config.Version.Caption(), QStringLiteral("Version 1.0.0.0"));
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

// Every place of the screen says what a click there does: a place with no
// hint of its own says that of the area it lies in (the Information frame's,
// the ZipLine sliders'), else the screen's own, which promises nothing. The
// pointer comes from a place that says something else. Each opening puts the
// screen on the work area, where every place can be reached.
TEST_F(ConfigScreen, EachPlaceSaysWhatAClickThereDoes)
{
    const QString exit = QStringLiteral("Click to exit this configuration screen.");
    const QString links = QStringLiteral("Click links for more information about a given topic.");
    const QString sliders =
        QStringLiteral("Click and drag sliders to resize ZipLines / Click check box to enable or disable.");
    const QString name = QStringLiteral("P e n d r o w m a c k");
    const struct {
        const char* what;
        forms::Control* place;
        std::optional<QPointF> at;
        QString hint;
        bool exits;
        std::function<bool()> clickDid;
    } places[] = {
        {"the exit label", &config.StuffBack, {}, exit, true, {}},
        {"the bare tray below the exit label", &config.MainTray, QPointF(7000, 420), exit, true, {}},
        {"the screen's edge beside its InfoBar", &config, QPointF(20, 10700), name, false, {}},
        {"the screen's InfoBar", &config.Info, {}, name, false, {}},
        {"between the frames", &config.OptionsTray, QPointF(3800, 8000), name, false, {}},
        {"the \"Buttons\" frame", &config.FrameBut, QPointF(1800, 1200), name, false, {}},
        {"the \"Boxes\" frame", &config.FrameBox, QPointF(3400, 900), name, false, {}},
        {"the box features option",
         &config.ReDrawBoxxC,
         {},
         name,
         false,
         [&] { return config.ReDrawBoxxC.Value() == forms::vbChecked; }},
        {"the box edge width field", &config.BoxEdgeWidth_in, {}, name, false, {}},
        {"the \"Appearance\" frame", &config.FrameApp, QPointF(3400, 1000), name, false, {}},
        {"the panel divider width field", &config.MPEdgeWidth_in, {}, name, false, {}},
        {"the credits frame", &config.FrameCredits, QPointF(3600, 600), name, false, {}},
        {"the Information frame's edge", &config.FrameInfo, QPointF(6000, 8500), links, false, {}},
        {"below the information picture", &config.InfoPixTray, QPointF(6000, 7600), links, false, {}},
        {"a help link", &config.InfoLink[3], {}, links, false, [&] { return config.HelpInfoBox.Visible(); }},
        {"the open help topic", &config.HelpInfoText, {}, name, false, [&] { return config.HelpInfoBox.Visible(); }},
        {"the \"Zip Lines\" frame",
         &config.FramePos,
         QPointF(300, 1000),
         QStringLiteral("Click on or drag an item over a ZipLine at the edge of the screen to return to Pendrowmack "
                        "at any time."),
         false,
         {}},
        {"the miniature screen", &config.screenpic, QPointF(750, 600), sliders, false, {}},
        {"the top ZipLine's check box",
         &config.sliderH_check[0],
         {},
         sliders,
         false,
         [&] { return !form.zipT.Visible(); }},
        {"the horizontal scroll bar, which scrolls the frames away",
         &config.HScroll1,
         {},
         name,
         false,
         [&] { return config.HScroll1.Value() > 0; }},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.what);
        if (!config.Visible())
            open();
        EXPECT_TRUE(onWorkArea());
        forms::Control& from = p.hint == exit ? static_cast<forms::Control&>(config.RenameAct_ck) : config.StuffBack;
        input.move(from);
        ASSERT_NE(config.Info.Text(), p.hint);
        input.move(*p.place, p.at);
        ASSERT_EQ(app.input().hitTestScreen(app.input().pointer()).control, p.place);
        EXPECT_EQ(config.Info.Text(), p.hint);
        input.click(*p.place, p.at);
        EXPECT_EQ(config.Visible(), !p.exits);
        if (p.clickDid) {
            EXPECT_TRUE(p.clickDid());
        }
    }
}

// The screen opened, or the main window back, under the resting pointer: the
// InfoBar says what lies there (the exit label, the page heading), and with
// no place of the main window under the pointer, its own words instead of
// those of "...More Options", which opened the screen. Each opening puts the
// screen on the work area.
TEST_F(ConfigScreen, OpenedOrLeftTheScreenSaysWhatLiesUnderTheRestingPointer)
{
    // What the shown window's InfoBar says.
    const auto said = [&] {
        return (config.Visible() ? config.Info.Text() : form.InfoCaption.Caption()).toStdString();
    };
    input.move(form.BigButton);
    input.click(form.BigButton);
    services.clock.advance(200);
    ASSERT_TRUE(config.Visible());
    EXPECT_TRUE(onWorkArea());
    ASSERT_NE(app.input().hitTestScreen(app.input().pointer()).control, nullptr);
    // "...More Options" lies over the screen's Information frame.
    EXPECT_EQ(said(), "Click links for more information about a given topic.");

    const QRectF placed(form.Left(), form.Top(), form.Width(), form.Height());
    const struct {
        const char* what;
        forms::Control* exit;
        std::optional<QPointF> at;
        bool overHeading;
    } rows[] = {{"by the exit label, over the page heading", &config.StuffBack, {}, true},
                {"by the exit label, over nothing", &config.StuffBack, {}, false},
                {"by the bare tray, over the page heading", &config.MainTray, QPointF(7000, 420), true},
                {"by the bare tray, over nothing", &config.MainTray, QPointF(7000, 420), false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        form.Move(placed.left(), placed.top(), placed.width(), placed.height());
        if (!config.Visible()) {
            input.move(form.BigButton);
            input.click(form.BigButton);
            services.clock.advance(200);
        }
        ASSERT_TRUE(config.Visible());
        EXPECT_TRUE(onWorkArea());
        input.move(*r.exit, r.at);
        const QPointF pointer = app.input().pointer();
        // The main window comes back with its page heading under the pointer.
        if (r.overHeading) {
            const QPointF heading = forms::InputRouter::screenPoint(form.TopPageButTray, QPointF(10, 5));
            form.Move(form.Left() + (pointer.x() - heading.x()) * 15, form.Top() + (pointer.y() - heading.y()) * 15);
        }
        input.click(*r.exit, r.at);
        ASSERT_FALSE(config.Visible());
        const forms::Control* under = app.input().hitTestScreen(pointer).control;
        if (r.overHeading) {
            ASSERT_EQ(under, &form.TopPageButTray);
            EXPECT_EQ(said(), "Click to add, select, or reorder TaskBook pages / Double click to tidy the Button "
                              "Section, then tidy the Box Section of the page / Drag and drop to create a Page "
                              "Button or to remove.");
        } else {
            ASSERT_EQ(under, nullptr);
            EXPECT_EQ(said(), "InfoBar && CommandLine ItemFind");
        }
    }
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
