#include "window/FirstStartFixture.h"

#include "core/Geometry.h"
#include "core/TagChain.h"
#include "forms/InputRouter.h"
#include "forms/Units.h"
#include "lifecycle/Lifecycle.h"
#include "support/PageInput.h"
#include "window/Layout.h"
#include "window/Window.h"

#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <sstream>

namespace {

using forms::Px;

// The first start, and what the background's places say and do there.
struct Background : FirstStart {
    explicit Background(QSize screen = {1280, 900}) : FirstStart(screen) { form.Show(); }

    int page() const { return core::GetCurrentPage(form); }
    double edge() const { return form.MPEdgeWidth * Px(); }
    // The room right of the divider strip, and what the page's boxes need.
    double boxRoom() const { return form.viewer.Width() - edge(); }
    double boxesRight() const
    {
        double right = 0;
        for (const QString& item : core::ChainItems(form.BoxxArea[page()].Tag))
            right = std::max(right, form.Boxx[item.toInt()].Left() + form.Boxx[item.toInt()].Width());
        return right;
    }
    // The part of the InfoBar's hint that names the background's action.
    QString words(int part = 0) const { return form.InfoCaption.Caption().section(QStringLiteral(" / "), part, part); }

    void drag(forms::Control& control, QPointF grab, QPointF by)
    {
        input.press(control, grab);
        input.move(control, grab + by / 2);
        input.move(control, grab + by);
        input.release(control, grab + by);
    }
    // The empty part of the Button Section below its buttons, where the
    // Caddie shows its action picture, and a click on that picture.
    std::optional<QPointF> bareButtons()
    {
        forms::PictureBox& tray = form.SidePanelTray[page()];
        const double bottom = std::min(tray.Height(), form.SidePanelTray_tray.Height() - tray.Top());
        for (double y = bottom - Px(20); y > 0; y -= Px(20)) {
            input.move(tray, QPointF(Px(10), y));
            if (caddieUnderPointer())
                return QPointF(Px(10), y);
        }
        return std::nullopt;
    }
    // The Caddie lies under the pointer, not where an earlier one left it.
    bool caddieUnderPointer()
    {
        forms::InputRouter& router = app.input();
        const forms::Control* under = router.hitTestScreen(router.pointer()).control;
        return under && (under == &form.Floater || under->container() == &form.Floater);
    }
    void clickCaddiesPicture() { input.click(form.Floater, QPointF(form.MPsizer[1].Left() + Px(5), Px(5))); }
    // Where the pointer rests, for a click on whatever lies there.
    std::optional<QPointF> rest;
    // A point of the Box Section in sight and clear of its boxes, the first
    // from the right or from the divider.
    std::optional<QPointF> bareBoxes(bool nearDivider = false)
    {
        const forms::PictureBox& area = form.BoxxArea[page()];
        const double right = std::min(area.Width(), boxRoom()) - Px(12);
        for (double y = area.Height() - Px(12); y > Px(12); y -= Px(40))
            for (double step = 0; step < right - Px(12); step += Px(40)) {
                const double x = nearDivider ? Px(12) + step : right - step;
                bool clear = true;
                for (const QString& item : core::ChainItems(area.Tag)) {
                    const forms::PictureBox& box = form.Boxx[item.toInt()];
                    clear = clear && !QRectF(box.Left() - Px(30), box.Top() - Px(30), box.Width() + Px(60),
                                             box.Height() + Px(60))
                                          .contains(x, y);
                }
                if (clear)
                    return QPointF(x, y);
            }
        return std::nullopt;
    }
    // The window's own background above the MainPanel, below the first
    // start's label and "...More Options".
    QPointF topBar() const { return {form.MainPanel.Left() + Px(10), form.MainPanel.Top() - Px(2)}; }
    // The page heading right of the divider strip, where the Box Section is
    // in sight.
    std::optional<QPointF> headingOverBoxes() const
    {
        const double from = form.viewer.Left() + edge(), to = form.MainPanel.Left();
        if (to - from < Px(40))
            return std::nullopt;
        return QPointF((from + to) / 2 - form.TopPageButTray.Left(), form.TopPageButTray.Height() / 2);
    }
    QPointF onEdge() const { return {Px(4), form.MPedge[1].Height() - Px(60)}; }
    void dropFiles(const QStringList& files)
    {
        forms::PictureBox& tray = form.SidePanelTray[page()];
        double y = Px(20);
        for (const QString& file : files) {
            os.files.addFile(file);
            QMimeData drop;
            drop.setUrls({QUrl::fromLocalFile(file)});
            input.oleDrop(tray, drop, QPointF(Px(20), y));
            y = form.ButtTray[form.NewBidx].Top() + form.ButtTray[form.NewBidx].Height() + Px(10);
        }
    }
};

// Where the program is when the user points at the background: each made as
// a user makes it, from a first start on an empty data folder.
struct PageState {
    const char* what;
    std::function<void(Background&)> make;
};

// The widths a click may change, in whole pixels.
struct Split {
    double buttons, boxesLeft, boxesWidth, mainPanelLeft;
    bool operator==(const Split&) const = default;
};
Split SplitOf(const core::BaseForm& form)
{
    using core::SnapToPixels;
    return {SnapToPixels(form.SidePanelTray_tray.Width()), SnapToPixels(form.viewer.Left()),
            SnapToPixels(form.viewer.Width()), SnapToPixels(form.MainPanel.Left())};
}
std::ostream& operator<<(std::ostream& out, const Split& s)
{
    return out << s.buttons << " | " << s.boxesLeft << " + " << s.boxesWidth << " | " << s.mainPanelLeft;
}

// A divider moved further than the Button Section's reach to the MainPanel
// allows for (3 pixels): the user sees the click change the page.
bool MovedInSight(const Split& before, const Split& after)
{
    for (const auto field : {&Split::buttons, &Split::boxesLeft, &Split::boxesWidth, &Split::mainPanelLeft})
        if (std::abs(after.*field - before.*field) > Px(3))
            return true;
    return false;
}

// What a click that said `words` must have done, from the split before it:
// "" when it did that, else what it did instead. Every click offered changes
// what is in sight.
std::string Disagreement(Background& b, const QString& words, const Split& before)
{
    core::BaseForm& form = b.form;
    const Split after = SplitOf(form);
    std::ostringstream out;
    out << "before " << before << ", after " << after;
    const double need = b.boxesRight(), room = b.boxRoom();
    // The boxes' room within a pixel of their need; none for no boxes; or
    // less where the MainPanel has no more to give.
    const bool mainPanelAtLeast =
        core::SnapToPixels(form.MainPanel.Width()) <= core::SnapToPixels(window::GetMinMainPanelWidth());
    const bool boxesFit =
        std::abs(room - need) < Px() || (need == 0 && room < Px()) || (room < need && mainPanelAtLeast);
    const double buttonsNeed = form.CompMaxW.count(b.page()) ? form.CompMaxW.at(b.page()) : window::GetMinSPWidth();
    const bool buttonsFit = std::abs(form.SidePanelTray_tray.Width() - buttonsNeed) <= b.edge() + Px();
    const QString action = words.mid(words.indexOf(QStringLiteral(" to ")) + 4).trimmed();
    bool did = false;
    if (action == u"hide the Box Section of the page")
        did = room < Px() && MovedInSight(before, after);
    else if (action == u"tidy the Button Section, then tidy the Box Section of the page")
        did = after != before && buttonsFit && boxesFit;
    else if (action == u"tidy the Box Section of the page" ||
             action == u"tidy the MainPanel, then tidy the Box Section of the page")
        did = after != before && boxesFit;
    else if (action == u"tidy the MainPanel")
        did = after != before && room >= need - Px();
    else if (action == u"compress the Button Section of the page")
        did = form.SidePanelTray_tray.Width() == window::GetMinSPWidth() && MovedInSight(before, after);
    else if (action == u"fully expand the MainPanel, hiding the TaskBook.")
        did = form.MainPanel.Left() == 0;
    else if (action == u"fully expand the Button Section of the page")
        did = window::IsSPFullForm(form);
    else
        return "words no place should say: " + words.toStdString();
    return did ? std::string() : out.str() + "; boxes need " + std::to_string(need) + ", have " + std::to_string(room);
}

// A place of the background: the pointer rests there and the InfoBar says
// what a click (or double click) does; then the user clicks.
struct Place {
    const char* what;
    // Points there and returns the words; nullopt where the page state has
    // no such place.
    std::function<std::optional<QString>(Background&)> point;
    std::function<void(Background&)> click;
};

// The pointer rests on the bare Button Section at its right, where a click
// there leaves the Caddie, then comes to the bare Box Section near the
// divider in `steps` moves; the click lands where it rests, on whatever part
// of the Caddie came under it.
Place BareBoxesFromButtonsRight(const char* what, int steps)
{
    return {what,
            [steps](Background& b) -> std::optional<QString> {
                const std::optional<QPointF> buttons = b.bareButtons();
                b.rest = b.bareBoxes(true);
                if (!buttons || !b.rest)
                    return std::nullopt;
                b.input.move(b.form.SidePanelTray[b.page()],
                             QPointF(b.form.SidePanelTray_tray.Width() - Px(12), buttons->y()));
                for (int step = steps - 1; step >= 0; --step)
                    b.input.move(b.form.BoxxArea[b.page()], *b.rest - QPointF(step * Px(), 0));
                // One step pushes the Caddie's left edge to the pointer.
                if (steps == 1) {
                    EXPECT_NEAR(b.form.Floater.Left(), b.rest->x(), Px() / 2);
                }
                return b.words();
            },
            [](Background& b) { b.input.click(b.form.BoxxArea[b.page()], *b.rest); }};
}

const std::vector<Place>& Places()
{
    static const std::vector<Place> places{
        {"the Button Section below its buttons",
         [](Background& b) -> std::optional<QString> {
             if (!b.bareButtons())
                 return std::nullopt;
             return b.words();
         },
         [](Background& b) { b.clickCaddiesPicture(); }},
        {"the bare Box Section",
         [](Background& b) -> std::optional<QString> {
             const std::optional<QPointF> at = b.bareBoxes();
             if (!at)
                 return std::nullopt;
             b.input.move(b.form.BoxxArea[b.page()], *at);
             EXPECT_TRUE(b.form.Floater.Visible());
             return b.words();
         },
         [](Background& b) { b.clickCaddiesPicture(); }},
        BareBoxesFromButtonsRight("the bare Box Section, reached in one step from the Button Section's right", 1),
        BareBoxesFromButtonsRight("the bare Box Section, reached gliding from the Button Section's right", 12),
        {"the top bar over the MainPanel",
         [](Background& b) -> std::optional<QString> {
             b.input.move(b.form, b.topBar());
             return b.words();
         },
         [](Background& b) { b.input.dblClick(b.form, b.topBar()); }},
        {"the page heading over the Box Section",
         [](Background& b) -> std::optional<QString> {
             const std::optional<QPointF> at = b.headingOverBoxes();
             if (!at)
                 return std::nullopt;
             b.input.move(b.form.TopPageButTray, *at);
             return b.words(1);
         },
         [](Background& b) { b.input.dblClick(b.form.TopPageButTray, *b.headingOverBoxes()); }},
        {"the MainPanel's edge",
         [](Background& b) -> std::optional<QString> {
             b.input.move(b.form.MPedge[1], b.onEdge());
             return b.words(1);
         },
         [](Background& b) { b.input.dblClick(b.form.MPedge[1], b.onEdge()); }},
        {"the MainPanel splitter's tidy picture",
         [](Background& b) -> std::optional<QString> {
             if (!b.form.MPsizer[8].Visible())
                 return std::nullopt;
             b.input.move(b.form.MPsizer[8], QPointF(Px(5), Px(5)));
             return b.words();
         },
         [](Background& b) { b.input.click(b.form.MPsizer[8], QPointF(Px(5), Px(5))); }},
        {"the divider strip",
         [](Background& b) -> std::optional<QString> {
             b.input.move(b.form.viewer, QPointF(Px(2), Px(300)));
             return b.words();
         },
         [](Background& b) { b.input.dblClick(b.form.viewer, QPointF(Px(2), Px(300))); }},
    };
    return places;
}

const std::vector<PageState>& States()
{
    static const std::vector<PageState> states{
        {"the first start's page", [](Background&) {}},
        {"a page with buttons",
         [](Background& b) {
             AddPageNamed(b.form, QStringLiteral("Work"));
             b.dropFiles({"/work/projects/quarterly-report-with-a-long-name.txt", "/work/notes.md"});
         }},
        {"a page without buttons", [](Background& b) { AddPageNamed(b.form, QStringLiteral("Empty")); }},
        {"after a divider drag",
         [](Background& b) {
             b.drag(b.form.viewer, {Px(2), 3000}, {-Px(120), 0});
         }},
        {"after a tidy",
         [](Background& b) {
             b.drag(b.form.viewer, {Px(2), 3000}, {-Px(120), 0});
             ASSERT_TRUE(b.bareButtons());
             ASSERT_EQ(b.words().toStdString(),
                       "Click to tidy the Button Section, then tidy the Box Section of the page");
             b.clickCaddiesPicture();
         }},
        {"after a hide and a bring-back",
         [](Background& b) {
             ASSERT_TRUE(b.bareButtons());
             ASSERT_EQ(b.words().toStdString(), "Click to hide the Box Section of the page");
             b.clickCaddiesPicture();
             ASSERT_TRUE(b.bareButtons());
             ASSERT_EQ(b.words().toStdString(),
                       "Click to tidy the Button Section, then tidy the Box Section of the page");
             b.clickCaddiesPicture();
             ASSERT_GT(b.boxRoom(), Px(20));
         }},
        {"after a hide",
         [](Background& b) {
             ASSERT_TRUE(b.bareButtons());
             ASSERT_EQ(b.words().toStdString(), "Click to hide the Box Section of the page");
             b.clickCaddiesPicture();
             ASSERT_LT(b.boxRoom(), Px());
         }},
    };
    return states;
}

// Every background place that offers an action, on each page state: the
// click does what the words just read there said, and then says what the
// next click does.
TEST(BackgroundHints, EachPlaceDoesWhatItsHintSaysOnEveryPage)
{
    for (const PageState& state : States()) {
        for (const Place& place : Places()) {
            SCOPED_TRACE(std::string(state.what) + ", " + place.what);
            Background b;
            state.make(b);
            if (testing::Test::HasFatalFailure())
                return;
            const std::optional<QString> words = place.point(b);
            if (!words)
                continue;
            SCOPED_TRACE(words->toStdString());
            const Split before = SplitOf(b.form);
            place.click(b);
            EXPECT_EQ(Disagreement(b, *words, before), "");
        }
    }
}

// The clipboard holds a note, so the Caddie offers it beside its action
// picture. The Caddie's first arrival puts the pointer on its content; the
// pointer then moves onto the action side, on its picture or on the rim
// beside it, and clicks there.
TEST(BackgroundHints, AContentCaddieNamesThePartUnderThePointer)
{
    const std::vector<std::pair<const char*, std::function<QPointF(const core::BaseForm&)>>> actionSide{
        {"the action picture", [](const core::BaseForm& f) { return QPointF(f.MPsizer[1].Left() + Px(5), Px(5)); }},
        {"the rim right of it", [](const core::BaseForm& f) { return QPointF(f.Floater.Width() - Px(), Px(5)); }},
    };
    for (const auto& [what, at] : actionSide) {
        SCOPED_TRACE(what);
        Background b;
        AddPageNamed(b.form, QStringLiteral("Empty"));
        b.services.clipboard.setForeign(QStringLiteral("a note to keep"));
        lifecycle::TimerAA_Timer(b.form);
        b.input.move(b.form.SidePanelTray[b.page()], QPointF(Px(4), Px(200)));
        ASSERT_TRUE(b.form.Floater.Visible());
        ASSERT_TRUE(b.form.Icon2But.Visible());
        EXPECT_TRUE(b.words().startsWith(QStringLiteral("Click to create a button"))) << b.words().toStdString();

        const QPointF point = at(b.form);
        b.input.move(b.form.Floater, point);
        const QString words = b.words();
        SCOPED_TRACE(words.toStdString());
        const Split before = SplitOf(b.form);
        b.input.click(b.form.Floater, point);
        EXPECT_EQ(Disagreement(b, words, before), "");
    }
}

// A click on the Caddie's action picture changes the layout under the
// resting pointer: the InfoBar then names what lies there now, and a second
// click without a move does what it says.
TEST(BackgroundHints, ASecondClickWithoutAMoveDoesWhatTheNewHintSays)
{
    bool clickedAgain = false;
    for (const PageState& state : States()) {
        for (const char* where : {"the Button Section below its buttons", "the bare Box Section"}) {
            SCOPED_TRACE(std::string(state.what) + ", " + where);
            const auto place =
                std::ranges::find_if(Places(), [where](const Place& p) { return p.what == std::string_view(where); });
            ASSERT_NE(place, Places().end());
            Background b;
            state.make(b);
            if (testing::Test::HasFatalFailure())
                return;
            const std::optional<QString> first = place->point(b);
            if (!first)
                continue;
            place->click(b);
            const QString words = b.words();
            SCOPED_TRACE("then: " + words.toStdString());
            // A button may lie under the pointer now: its hint is told.
            if (!b.caddieUnderPointer()) {
                EXPECT_NE(words.toStdString(), first->toStdString());
                continue;
            }
            const Split before = SplitOf(b.form);
            const QPointF client = b.app.input().pointer() - QPointF(b.form.clientOrigin());
            b.input.click(b.form, b.form.toScale(client));
            EXPECT_EQ(Disagreement(b, words, before), "");
            clickedAgain = true;
        }
    }
    EXPECT_TRUE(clickedAgain) << "no click left the Caddie under the pointer";
}

} // namespace

namespace {

// Between two buttons of the first-start page the Caddie cannot show (it
// would lie over a button), and a click on the Button Section's own
// background does nothing: the InfoBar promises no click there.
TEST(BackgroundHints, WhereTheCaddieCannotShowNoClickIsPromised)
{
    Background b;
    forms::PictureBox& tray = b.form.SidePanelTray[b.page()];
    forms::InputRouter& router = b.app.input();
    int gaps = 0;
    const double bottom = std::min(tray.Height(), b.form.SidePanelTray_tray.Height() - tray.Top());
    for (double y = Px(); y < bottom && gaps < 3; y += Px()) {
        const QPointF at(tray.Width() / 2, y);
        b.input.move(tray, at);
        if (router.hitTestScreen(router.pointer()).control != &tray || b.form.Floater.Visible())
            continue;
        ++gaps;
        SCOPED_TRACE("at " + std::to_string(y / Px()) + " px: " + b.form.InfoCaption.Caption().toStdString());
        EXPECT_FALSE(b.form.InfoCaption.Caption().contains(QStringLiteral("Click")));
        const Split before = SplitOf(b.form);
        b.input.click(tray, at);
        b.input.click(tray, at, forms::vbRightButton);
        b.services.clock.advance(300);
        EXPECT_EQ(SplitOf(b.form), before);
        EXPECT_FALSE(b.form.PageMenuTray_tray.Visible());
    }
    EXPECT_GT(gaps, 0) << "no place between buttons without the Caddie";
}

} // namespace

namespace {

// What the user did laid the window out anew under the resting pointer: the
// InfoBar says what a move of no distance there says, not what the control
// under the pointer before the change said.
TEST(BackgroundHints, AfterAClickADropOrAKeyTheHintIsWhatLiesUnderTheRestingPointer)
{
    const auto popMenu = [](Background& b) {
        b.input.click(b.form.TopPageButTray, QPointF(b.form.TopPageButText.Left() + 100, 150));
        b.services.clock.advance(200);
        ASSERT_TRUE(b.form.PageMenuBase.Visible());
    };
    const auto addPage = [&popMenu](Background& b, const char* name) {
        popMenu(b);
        b.input.click(b.form.NewPageButtText);
        b.input.typeText(b.form.EditOrAddPage, QString::fromLatin1(name));
        b.input.key(b.form.EditOrAddPage, forms::vbKeyReturn);
    };
    const struct {
        const char* what;
        std::function<void(Background&)> act;
    } ways[] = {
        {"a page chosen in the PageMenu",
         [&](Background& b) {
             addPage(b, "Errands");
             ASSERT_EQ(b.page(), 2);
             popMenu(b);
             b.input.click(b.form.PageMenuItemText[1]);
             ASSERT_EQ(b.page(), 1);
         }},
        {"a page added by Enter", [&](Background& b) { addPage(b, "Errands"); }},
        {"a double click on the divider", [](Background& b) { b.input.dblClick(b.form.MPedge[1], b.onEdge()); }},
        {"a second double click on the divider",
         [](Background& b) {
             b.input.dblClick(b.form.MPedge[1], b.onEdge());
             b.input.dblClick(b.form.MPedge[1], b.onEdge());
         }},
        {"a Fancy Button dragged into the Button Section",
         [](Background& b) {
             forms::PictureBox& tray = b.form.SidePanelTray[b.page()];
             const int before = b.form.NewBidx;
             PageInput{b.input, b.form}.dragFancyButton(QStringLiteral("Text Block"), tray,
                                                        QPointF(Px(20), tray.Height() - Px(60)));
             ASSERT_NE(b.form.NewBidx, before) << "no button was made";
         }},
        {"a file dropped from another program",
         [](Background& b) {
             const int before = b.form.NewBidx;
             b.dropFiles({QStringLiteral("/data/notes.txt")});
             ASSERT_NE(b.form.NewBidx, before) << "no button was made";
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        Background b;
        way.act(b);
        if (testing::Test::HasFatalFailure())
            return;
        const QString told = b.form.InfoCaption.Caption();
        const QPointF client = b.app.input().pointer() - QPointF(b.form.clientOrigin());
        b.input.move(b.form, b.form.toScale(client));
        EXPECT_EQ(told.toStdString(), b.form.InfoCaption.Caption().toStdString());
    }
}

} // namespace

namespace {

// Places away from the buttons with hints of their own that take no drop.
struct ElsewherePlace {
    const char* what;
    std::function<void(Background&)> go;
};
std::vector<ElsewherePlace> ElsewhereThatTakesNoDrop()
{
    return {
        {"the page heading",
         [](Background& b) {
             b.input.move(b.form.TopPageButTray, QPointF(Px(30), b.form.TopPageButTray.Height() / 2));
         }},
        {"\"...More Options\"",
         [](Background& b) { b.input.move(b.form.BigButton, QPointF(Px(10), b.form.BigButton.Height() / 2)); }},
        {"the InfoBar", [](Background& b) { b.input.move(b.form.InfoTray, QPointF(Px(40), Px(5))); }},
    };
}

// A button's hover work runs once each time the pointer comes into it: from
// a place that keeps no hover work of its own and straight back, the button
// says its own hint and wears the hover border again.
TEST(BackgroundHints, AButtonThePointerComesStraightBackToSaysItsOwnHint)
{
    std::vector<ElsewherePlace> places = ElsewhereThatTakesNoDrop();
    places.push_back({"the window's own background", [](Background& b) { b.input.move(b.form, b.topBar()); }});
    places.push_back({"the Button Section's frame", [](Background& b) {
                          const forms::PictureBox& frame = b.form.SidePanelTray_tray;
                          b.input.move(b.form, QPointF(frame.Left() + Px() / 2, frame.Top() + Px(300)));
                      }});
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        Background b;
        const int web = ButtonNamed(b.form, u"Example Web Site");
        ASSERT_NE(web, 0);
        forms::PictureBox& body = b.form.ButtTray[web];
        const QPointF on(body.Width() / 2, body.Height() / 2);
        b.input.move(body, on);
        const QString own = b.form.InfoCaption.Caption();
        const forms::Control* border = b.form.butbord[1].container();
        const QString borderMark = b.form.butbord[1].Tag;
        place.go(b);
        ASSERT_NE(own.toStdString(), b.form.InfoCaption.Caption().toStdString()) << "the place says nothing of its own";
        b.input.move(body, on);
        EXPECT_EQ(own.toStdString(), b.form.InfoCaption.Caption().toStdString());
        EXPECT_EQ(b.form.butbord[1].container(), border) << "the hover border is not round the button";
        EXPECT_EQ(b.form.butbord[1].Tag.toStdString(), borderMark.toStdString());
        EXPECT_TRUE(b.form.butbord[1].Visible()) << "the hover border is hidden";
    }
}

} // namespace

namespace {

// The frames round the Button Section and the MainPanel, beside the dividers:
// coming from the page heading, the InfoBar says what a click or a double
// click there does, or nothing where neither does anything.
TEST(BackgroundHints, TheFramesBesideTheDividersSayWhatTheirClicksDo)
{
    const auto frameRight = [](const forms::PictureBox& box) {
        return QPointF(box.Left() + box.Width() - Px(), box.Top() + Px(300));
    };
    const struct {
        const char* what;
        bool hideBoxes;
        std::function<QPointF(Background&)> at;
        bool stackDoubleClick; // else neither a click nor a double click acts
    } frames[] = {
        {"the Button Section's frame", false, [&](Background& b) { return frameRight(b.form.SidePanelTray_tray); },
         false},
        {"the Button Section's frame, the Box Section hidden", true,
         [&](Background& b) { return frameRight(b.form.SidePanelTray_tray); }, false},
        {"the MainPanel's frame, the Box Section hidden", true,
         [](Background& b) { return QPointF(b.form.MainPanel.Left() + Px(), b.form.MainPanel.Top() + Px(300)); }, true},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.what);
        Background b;
        if (frame.hideBoxes) {
            ASSERT_TRUE(b.bareButtons());
            ASSERT_EQ(b.words().toStdString(), "Click to hide the Box Section of the page");
            b.clickCaddiesPicture();
            ASSERT_LT(b.boxRoom(), Px());
        }
        b.input.move(b.form.TopPageButTray, QPointF(Px(30), b.form.TopPageButTray.Height() / 2));
        const QString heading = b.form.InfoCaption.Caption();
        const QPointF at = frame.at(b);
        b.input.move(b.form, at);
        const QString said = b.form.InfoCaption.Caption();
        EXPECT_NE(said.toStdString(), heading.toStdString()) << "the page heading's hint stayed";
        const Split before = SplitOf(b.form);
        const double splitter = b.form.MainPanelSplitter.Top();
        b.input.click(b.form, at);
        b.services.clock.advance(300);
        EXPECT_EQ(SplitOf(b.form), before);
        b.input.move(b.form, at);
        b.input.dblClick(b.form, at);
        b.services.clock.advance(300);
        EXPECT_EQ(SplitOf(b.form), before);
        if (frame.stackDoubleClick) {
            EXPECT_TRUE(said == u"Double click to hide the ActiveStack Section of the MainPanel." ||
                        said == u"Double click to extend the ActiveStack Section of the MainPanel.")
                << said.toStdString();
            EXPECT_NE(b.form.MainPanelSplitter.Top(), splitter) << "the double click left the ActiveStack as it was";
        } else {
            EXPECT_EQ(said.toStdString(), "");
            EXPECT_EQ(b.form.MainPanelSplitter.Top(), splitter);
        }
    }
}

} // namespace

namespace {

// A button dragged over a place that takes no drop: the InfoBar says that
// nothing will happen, not what the place the drag came from would do, and
// the drop there changes nothing.
TEST(BackgroundHints, ADragOverAPlaceThatTakesNoDropSaysNothingWillHappen)
{
    const std::vector<ElsewherePlace> places = ElsewhereThatTakesNoDrop();
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        Background b;
        const int web = ButtonNamed(b.form, u"Example Web Site");
        ASSERT_NE(web, 0);
        forms::PictureBox& body = b.form.ButtTray[web];
        forms::PictureBox& icon = b.form.ButtIcon[web];
        const QPointF grab(icon.Width() / 2, icon.Height() / 2);
        const QRectF was(body.Left(), body.Top(), body.Width(), body.Height());
        const int buttons = b.form.ButtTray.count();
        b.input.move(icon, grab);
        b.input.press(icon, grab);
        b.input.move(icon, grab + QPointF(Px(5), Px(5)));
        // A bare part of the Button Section, where the drop relocates.
        forms::PictureBox& tray = b.form.SidePanelTray[b.page()];
        forms::InputRouter& router = b.app.input();
        for (double y = std::min(tray.Height(), b.form.SidePanelTray_tray.Height() - tray.Top()) - Px(10);
             y > 0 && router.hitTestScreen(router.pointer()).control != &tray; y -= Px(10))
            b.input.move(tray, QPointF(Px(20), y));
        ASSERT_EQ(b.form.InfoCaption.Caption().toStdString(), "Drop button to relocate.");
        place.go(b);
        EXPECT_EQ(b.form.InfoCaption.Caption().toStdString(), "Nothing will happen if this is dropped here.");
        const QPointF client = b.app.input().pointer() - QPointF(b.form.clientOrigin());
        b.input.release(b.form, b.form.toScale(client));
        EXPECT_EQ(b.form.ButtTray.count(), buttons);
        EXPECT_EQ(QRectF(body.Left(), body.Top(), body.Width(), body.Height()), was);
        EXPECT_EQ(body.container(), &b.form.SidePanelTray[b.page()]);
    }
}

} // namespace

namespace {

// A button dragged from a place that takes no drop straight onto another
// button: the InfoBar says what the drop there does, not that nothing will
// happen, and the drop does it.
TEST(BackgroundHints, AButtonDraggedStraightOntoAnotherButtonSaysWhatItsDropDoes)
{
    const struct {
        const char* what;
        bool fromStoredSection; // else the page's "Example Web Site"
        const char* words;
        int newButtonsOnThePage;
    } drags[] = {
        {"a button of the page onto another of its buttons", false, "Drop button to relocate.", 0},
        {"a button of the Stored Section onto a button of the page", true,
         "Drop button here to create a new copy of the original.", 1},
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.what);
        Background b;
        forms::PictureBox& page = b.form.SidePanelTray[b.page()];
        const QStringList pageButtons = core::ChainItems(page.Tag);
        const int web = ButtonNamed(b.form, u"Example Web Site");
        ASSERT_NE(web, 0);
        int source = web;
        if (drag.fromStoredSection)
            source = ButtonNamed(b.form, u"Separator Dots");
        ASSERT_NE(source, 0);
        int target = 0;
        for (const QString& item : pageButtons)
            if (item.toInt() != source && item.toInt() != web && target == 0 && b.form.ButtTray[item.toInt()].Visible())
                target = item.toInt();
        ASSERT_NE(target, 0);
        forms::PictureBox& body = b.form.ButtTray[source];
        const double top = body.Top();
        const QPointF grab(Px(4), body.Height() / 2);
        b.input.move(body, grab);
        b.input.press(body, grab);
        b.input.move(body, grab + QPointF(Px(5), Px(5)));
        b.input.move(b.form.TopPageButTray, QPointF(Px(30), b.form.TopPageButTray.Height() / 2));
        ASSERT_EQ(b.form.InfoCaption.Caption().toStdString(), "Nothing will happen if this is dropped here.");
        forms::PictureBox& onto = b.form.ButtTray[target];
        const QPointF at(onto.Width() / 2, Px(3));
        b.input.move(onto, at);
        EXPECT_EQ(b.form.InfoCaption.Caption().toStdString(), drag.words);
        b.input.release(onto, at);
        b.services.clock.advance(300);
        const QStringList after = core::ChainItems(page.Tag);
        EXPECT_EQ(after.size(), pageButtons.size() + drag.newButtonsOnThePage);
        if (!drag.fromStoredSection) {
            EXPECT_EQ(body.container(), &page);
            EXPECT_NE(body.Top(), top) << "the button was not relocated";
        }
    }
}

} // namespace

namespace {

// A page or a box dragged across a button, where its drop makes a button,
// and on to the bare Box Section: the InfoBar says what the drop there does,
// not what it would have done on the button, and the drop does it.
TEST(BackgroundHints, ADragFromAButtonToTheBareBoxSectionSaysWhatItsDropThereDoes)
{
    const struct {
        const char* what;
        bool box; // else the page heading
        const char* overButton;
        const char* overBoxes;
    } drags[] = {
        {"the page heading", false, "Drop page here to create a Page Button.",
         "Nothing will happen if this is dropped here."},
        {"the Fancy Buttons box by its title", true, "Drop box here to create a Box Button.", "Drop box to relocate."},
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.what);
        Background b;
        PageInput pages{b.input, b.form};
        const int fancy = pages.fancyBox();
        const QPointF boxWas(b.form.Boxx[fancy].Left(), b.form.Boxx[fancy].Top());
        const std::optional<QPointF> bare = b.bareBoxes();
        ASSERT_TRUE(bare);
        forms::PictureBox& page = b.form.SidePanelTray[b.page()];
        const QString buttonsWere = page.Tag;
        const int web = ButtonNamed(b.form, u"Example Web Site");
        ASSERT_NE(web, 0);
        if (drag.box) {
            pages.takeFancyBox();
        } else {
            const QPointF at(Px(10), b.form.TopPageButText.Height() / 2);
            b.input.press(b.form.TopPageButText, at);
            b.input.move(b.form.TopPageButText, at + QPointF(0, Px(10)));
        }
        forms::PictureBox& onto = b.form.ButtTray[web];
        b.input.move(onto, QPointF(onto.Width() / 2, onto.Height() / 2));
        ASSERT_EQ(b.form.InfoCaption.Caption().toStdString(), drag.overButton);
        forms::PictureBox& area = b.form.BoxxArea[b.page()];
        b.input.move(area, *bare);
        EXPECT_EQ(b.form.InfoCaption.Caption().toStdString(), drag.overBoxes);
        b.input.release(area, *bare);
        b.services.clock.advance(300);
        EXPECT_EQ(page.Tag.toStdString(), buttonsWere.toStdString()) << "the drop made a button";
        const QPointF boxIs(b.form.Boxx[fancy].Left(), b.form.Boxx[fancy].Top());
        if (drag.box)
            EXPECT_NE(boxIs, boxWas) << "the box was not moved";
        else
            EXPECT_EQ(boxIs, boxWas);
    }
}

} // namespace

namespace {

// A Box Button's click extends its box or returns it: with the pointer
// still on the button, the InfoBar at once offers the other way.
TEST(BackgroundHints, ABoxButtonSaysWhatItsNextClickDoesAfterEachClick)
{
    Background b;
    PageInput pages{b.input, b.form};
    const int fancy = pages.fancyBox();
    forms::PictureBox& page = b.form.SidePanelTray[b.page()];
    const int web = ButtonNamed(b.form, u"Example Web Site");
    ASSERT_NE(web, 0);
    pages.takeFancyBox();
    forms::PictureBox& onto = b.form.ButtTray[web];
    const QPointF at(onto.Width() / 2, Px(3));
    b.input.move(onto, at);
    b.input.release(onto, at);
    b.services.clock.advance(300);
    const int button = b.form.NewBidx;
    ASSERT_TRUE(b.form.ButtTray.exists(button));
    ASSERT_EQ(b.form.ButtTray[button].container(), &page);
    forms::PictureBox& body = b.form.ButtTray[button];
    const QPointF on(body.Width() / 2, body.Height() / 2);
    const forms::PictureBox& box = b.form.Boxx[fancy];
    const auto size = [&box] { return QSizeF(box.Width(), box.Height()); };
    const QSizeF was = size();
    b.input.move(b.form.TopPageButTray, QPointF(Px(30), b.form.TopPageButTray.Height() / 2));
    b.input.move(body, on);
    EXPECT_EQ(b.form.InfoCaption.Caption().toStdString(),
              "Click to fully extend this box and move it in front of other boxes.");
    b.input.click(body, on);
    b.services.clock.advance(300);
    ASSERT_NE(size(), was) << "the click did not extend the box";
    EXPECT_EQ(b.form.InfoCaption.Caption().toStdString(),
              "Click to return this box to previous size and move it behind other boxes.");
    b.input.click(body, on);
    b.services.clock.advance(300);
    EXPECT_EQ(size(), was) << "the click did not return the box";
    EXPECT_EQ(b.form.InfoCaption.Caption().toStdString(),
              "Click to fully extend this box and move it in front of other boxes.");
}

} // namespace

namespace {

// The tester's window: 1138 x 500 client pixels, four programs running, the
// Box Section hidden. The Stored Section runs past its viewport.
struct Crowded : Background {
    Crowded() : Background({1366, 768})
    {
        const QSize client = form.clientPixelSize();
        form.Move(form.Left(), form.Top(), form.Width() + Px(1138 - client.width()),
                  form.Height() + Px(500 - client.height()));
        for (int w = 1; w <= 4; ++w)
            os.windows.open(100 + w, w == 1 ? QStringLiteral("xlogo") : QStringLiteral("xterm %1").arg(w));
        services.clock.advance(300);
        EXPECT_TRUE(bareButtons());
        clickCaddiesPicture();
        EXPECT_LT(boxRoom(), Px());
    }
    forms::PictureBox& activeButton() { return firstButton(form.AllActiveTray); }
    forms::PictureBox& storedButton() { return firstButton(form.AllStoredTray); }
    forms::PictureBox& firstButton(const forms::PictureBox& stack)
    {
        return form.ButtTray[core::ChainItems(stack.Tag).value(0).toInt()];
    }
    // The splitter dragged up by its grip: the ActiveStack runs past its
    // viewport.
    void squeezeActiveStack()
    {
        const QPointF grip(form.MainPanelSplitter.Width() - Px(20), form.MainPanelSplitter.Height() / 2);
        drag(form.MainPanelSplitter, grip, QPointF(0, -Px(40)));
    }
    QString said() const { return form.InfoCaption.Caption(); }
};

// Each scroll arrow and the MainPanel splitter, come to from a place that
// says something else: the InfoBar says what a click there does, and the
// click does it.
TEST(BackgroundHints, TheScrollArrowsAndTheSplitterSayWhatAClickThereDoes)
{
    const auto page = [](Crowded& b) -> forms::PictureBox& { return b.form.SidePanelTray[b.page()]; };
    const auto active = [](Crowded& b) -> forms::PictureBox& { return b.form.AllActiveTray; };
    const auto stored = [](Crowded& b) -> forms::PictureBox& { return b.form.AllStoredTray; };
    const struct {
        const char* what;
        std::function<void(Crowded&)> prepare, from;
        std::function<forms::Control&(Crowded&)> to;
        std::function<forms::PictureBox&(Crowded&)> content;
        bool down;
        const char* words;
    } arrows[] = {
        {"the page's down arrow, from a button", [](Crowded&) {},
         [](Crowded& b) { b.input.move(b.form.ButtIcon[ButtonNamed(b.form, u"Example Web Site")]); },
         [](Crowded& b) -> forms::Control& { return b.form.Bpanel_down; }, page, true,
         "Click to scroll the TaskPage down."},
        {"the page's up arrow, from the heading", [](Crowded& b) { b.input.click(b.form.Bpanel_down); },
         [](Crowded& b) { b.input.move(b.form.TopPageButTray, QPointF(Px(30), Px(5))); },
         [](Crowded& b) -> forms::Control& { return b.form.Bpanel_Up; }, page, false,
         "Click to scroll the TaskPage up."},
        {"the ActiveStack's down arrow's picture, from its button", [](Crowded& b) { b.squeezeActiveStack(); },
         [](Crowded& b) { b.input.move(b.activeButton()); },
         [](Crowded& b) -> forms::Control& { return b.form.AllActive_down_img; }, active, true,
         "Click to scroll the ActiveStack down."},
        {"the ActiveStack's up arrow, from a button in sight",
         [](Crowded& b) {
             b.squeezeActiveStack();
             b.input.click(b.form.AllActive_down);
         },
         [](Crowded& b) { b.input.move(b.form.AllActiveTray_tray); },
         [](Crowded& b) -> forms::Control& { return b.form.AllActive_up; }, active, false,
         "Click to scroll the ActiveStack up."},
        {"the Stored Section's down arrow, from its button", [](Crowded&) {},
         [](Crowded& b) { b.input.move(b.storedButton()); },
         [](Crowded& b) -> forms::Control& { return b.form.AllStored_down; }, stored, true,
         "Click to scroll the Stored Section of the MainPanel down."},
        {"the Stored Section's up arrow's picture, from the heading",
         [](Crowded& b) { b.input.click(b.form.AllStored_down); },
         [](Crowded& b) { b.input.move(b.form.TopPageButTray, QPointF(Px(30), Px(5))); },
         [](Crowded& b) -> forms::Control& { return b.form.AllStored_up_img; }, stored, false,
         "Click to scroll the Stored Section of the MainPanel up."},
    };
    for (const auto& arrow : arrows) {
        SCOPED_TRACE(arrow.what);
        Crowded b;
        arrow.prepare(b);
        forms::Control& to = arrow.to(b);
        ASSERT_TRUE(to.isShowing());
        arrow.from(b);
        const QString before = b.said();
        ASSERT_NE(before.toStdString(), arrow.words);
        b.input.move(to);
        EXPECT_EQ(b.said().toStdString(), arrow.words);
        const double top = arrow.content(b).Top();
        b.input.click(to);
        EXPECT_TRUE(arrow.down ? arrow.content(b).Top() < top : arrow.content(b).Top() > top)
            << "the click did not scroll that way: " << top << " -> " << arrow.content(b).Top();
    }

    // The splitter, from an ActiveStack button: a click leaves it, a drag
    // moves it, a secondary click opens the PageMenu.
    Crowded b;
    forms::PictureBox& splitter = b.form.MainPanelSplitter;
    // Low on the bar, clear of its pictures and grip.
    const QPointF bar(splitter.ScaleWidth() / 2, splitter.ScaleHeight() - Px());
    b.input.move(b.activeButton());
    b.input.move(splitter, bar);
    EXPECT_EQ(b.said().toStdString(), "Drag to resize the ActiveStack and the Stored Section of the MainPanel / Click "
                                      "with the secondary mouse button to display the PageMenu.");
    const double top = splitter.Top();
    b.input.click(splitter, bar);
    EXPECT_EQ(splitter.Top(), top);
    b.drag(splitter, bar, QPointF(0, -Px(30)));
    EXPECT_LT(splitter.Top(), top);
    b.input.click(splitter, bar, forms::vbRightButton);
    EXPECT_TRUE(b.form.PageMenuTray_tray.Visible());
}

// A double click on the MainPanel's background hides the ActiveStack or
// extends it; the background stays under the pointer and at once says what
// the next double click does. The row the splitter's bar leaves at its
// bottom (its height is not a whole number of pixels) is background too.
TEST(BackgroundHints, TheMainPanelsDoubleClickLeavesTheWordsOfTheNextOne)
{
    const struct {
        const char* what;
        std::function<QPointF(Crowded&)> at; // in the MainPanel
        bool stays;                          // else the stack hidden brings a stored button there
    } places[] = {
        {"its frame", [](Crowded&) { return QPointF(-Px(), Px(300)); }, true},
        {"the row below the splitter's bar",
         [](Crowded& b) {
             const forms::PictureBox& splitter = b.form.MainPanelSplitter;
             return QPointF(b.form.MainPanel.ScaleWidth() / 2, splitter.Top() + splitter.Height() - 2);
         },
         false},
    };
    const QString hide = QStringLiteral("Double click to hide the ActiveStack Section of the MainPanel.");
    const QString extend = QStringLiteral("Double click to extend the ActiveStack Section of the MainPanel.");
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        Crowded b;
        const QPointF at = place.at(b);
        forms::InputRouter& router = b.app.input();
        b.input.move(b.activeButton());
        b.input.move(b.form.MainPanel, at);
        ASSERT_EQ(router.hitTestScreen(router.pointer()).control, &b.form.MainPanel);
        EXPECT_EQ(b.said().toStdString(), hide.toStdString());
        for (const QString& next : {extend, hide}) {
            b.input.dblClick(b.form.MainPanel, at);
            b.services.clock.advance(300);
            EXPECT_EQ(window::IsActiveStackHidden(b.form), next == extend);
            if (!place.stays)
                break;
            EXPECT_EQ(b.said().toStdString(), next.toStdString());
        }
    }
}

} // namespace
