/*
 * Runs the four sliders of the screen miniature, each of which sets how far one ZipLine stretches.
 * A Slider is a short-lived handle holding just the form, a direction and an index; the lasting
 * state is in the bar shapes, the drag flags and the ZipLine forms, so an event can build a new
 * Slider and carry on. showLine copies line to bar and moveLine copies bar to line. A mouse drag
 * goes through press, drag and release, and PlaceSlider replays the same drag steps with given
 * numbers.
 */
#include "ZipMiniature.h"

#include "ConfigScreen.h"

#include "core/BaseForm.h"
#include "forms/App.h"

#include "window/Window.h"

#include <algorithm>
#include <cmath>

namespace config {

namespace {

using forms::Px;

// One slider of the miniature with its ZipLine. A horizontal slider works in
// X along Left and Width; a vertical one in Y along Top and Height, its
// lines turned across.
struct Slider {
    core::BaseForm& form;
    bool across;
    int index;

    core::ConfigForm& config() const { return form.ConfigForm; }
    core::ZipLineForm& zip() const
    {
        if (across)
            return index == 0 ? form.zipT : form.zipB;
        return index == 0 ? form.zipL : form.zipR;
    }
    forms::Shape& bar() const { return across ? config().screen_h[index] : config().screen_v[index]; }
    forms::PictureBox& tray() const { return across ? config().sliderH_tray[index] : config().sliderV_tray[index]; }
    forms::CheckBox& check() const { return across ? config().sliderH_check[index] : config().sliderV_check[index]; }
    int& dragStart() const { return across ? config().SliderDragL[index] : config().SliderDragT[index]; }
    int& dragEnd() const { return across ? config().SliderDragR[index] : config().SliderDragB[index]; }

    double start() const { return across ? bar().Left() : bar().Top(); }
    double extent() const { return across ? bar().Width() : bar().Height(); }
    double span() const { return across ? core::ScreenPicWidth : core::ScreenPicHeight; }
    double trayLength() const { return across ? tray().Width() : tray().Height(); }

    void setBar(double s, double e) const
    {
        // The length gives way, not the start: with a span of 1000, start 100 and length 950
        // become 100 and 900.
        e = std::min(e, span() - s);
        if (across)
            bar().Move(s, bar().Top(), e, bar().Height());
        else
            bar().Move(bar().Left(), s, bar().Width(), e);
    }
    // One handle's three lines at position p along the tray.
    void placeHandle(forms::ControlArray<forms::Line>& l, forms::ControlArray<forms::Line>& d,
                     forms::ControlArray<forms::Line>& t, double p) const
    {
        if (across) {
            l[index].setEnds(p, 20, p, 150);
            d[index].setEnds(p + Px(), 20, p + Px(), 150);
            t[index].setEnds(p, 20, p + Px(2), 20);
        } else {
            l[index].setEnds(40, p, 180, p);
            d[index].setEnds(40, p + Px(), 180, p + Px());
            t[index].setEnds(40, p, 40, p + Px(2));
        }
    }
    void placeHandles() const
    {
        core::ConfigForm& c = config();
        // Two pixels in from the far edge, so the handle's cap ends flush with the bar.
        const double end = start() + extent() - Px(2);
        if (across) {
            placeHandle(c.sliderH_L_l, c.sliderH_L_d, c.sliderH_L_t, start());
            placeHandle(c.sliderH_R_l, c.sliderH_R_d, c.sliderH_R_t, end);
        } else {
            placeHandle(c.sliderV_T_l, c.sliderV_T_d, c.sliderV_T_t, start());
            placeHandle(c.sliderV_B_l, c.sliderV_B_d, c.sliderV_B_t, end);
        }
    }
    // The bar from the line's stretch.
    void showLine() const
    {
        const core::ZipLineForm& z = zip();
        setBar(z.SliderStart, z.SliderExtent);
        placeHandles();
    }
    // The line takes the bar's stretch.
    void moveLine() const
    {
        core::ZipLineForm& z = zip();
        z.SliderStart = start();
        z.SliderExtent = extent();
        z.PlaceOnEdge();
        placeHandles();
    }

    void press(double p) const
    {
        if (p <= 0 || p >= span())
            return;
        // The nearer end is armed. For a bar from 200 to 1000 a press at 500 takes the start (300
        // against 500); at 600 the distances tie and the end is taken.
        if (std::abs(p - start()) < std::abs(p - (start() + extent())))
            dragStart() = 1;
        else
            dragEnd() = 1;
    }
    void release() const { dragStart() = dragEnd() = 0; }
    // SetSliderH, SetSliderV: the start is dragged first, then the end, each
    // ignored where it lies outside the tray.
    void place(double from, double to) const
    {
        // The flags must not overlap, since drag tests the start first. With a bar from 0 to 1000,
        // place(200, 600) first gives start 200 and length 800, then length 400 plus two pixels. A
        // start at or past the old end is dropped, because no length would remain.
        dragStart() = 1;
        drag(from);
        dragStart() = 0;
        dragEnd() = 1;
        drag(to);
        dragEnd() = 0;
    }
    // A drag step to p: the armed end follows unless the bar would vanish.
    void drag(double p) const
    {
        tray().Refresh();
        const bool inRange = p > -1 && p < trayLength() - Px();
        // Out of the tray, a horizontal slider stops here, while a vertical one goes on to
        // moveLine and writes its unchanged bar to the line again.
        if (!inRange && across)
            return;
        if (inRange && dragStart() == 1) {
            // The far edge stays put: a bar from 200 to 1000 dragged to 300 gets 200 - 300 + 800 =
            // 700.
            const double length = start() - p + extent();
            if (length > 0)
                setBar(p, length);
        } else if (inRange && dragEnd() == 1 && p - start() > 0) {
            // The two extra pixels put the end handle at p, as placeHandles takes them off again.
            setBar(start(), p - start() + Px(2));
        }
        moveLine();
    }
    // The check box shows or hides the bar, its slider and the line.
    void checkClick() const
    {
        const bool on = check().Value() != 0;
        bar().setVisible(on);
        tray().setVisible(on);
        zip().SliderChecked = check().Value() == forms::vbChecked;
        if (!zip().SliderChecked) {
            zip().Hide();
            return;
        }
        // Moved before it is shown, so the line does not appear at its old place first.
        moveLine();
        zip().Show();
        window::Zips2Top(form);
    }
};

std::array<Slider, 4> Sliders(core::BaseForm& form)
{
    return {Slider{form, true, 0}, Slider{form, true, 1}, Slider{form, false, 0}, Slider{form, false, 1}};
}

} // namespace

void PlaceSlider(core::BaseForm& form, int k, double start, double end, bool enabled)
{
    const Slider s = Sliders(form)[std::size_t(k)];
    // The bar has to match the line first, because the drag steps work from the bar's present
    // ends. k is not checked above and must be 0 to 3.
    s.showLine();
    s.place(start, end);
    s.zip().SliderChecked = enabled;
    s.check().setValue(enabled ? forms::vbChecked : forms::vbUnchecked);
}

void ConnectSliderEvents(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    for (bool across : {true, false}) {
        auto& trays = across ? config.sliderH_tray : config.sliderV_tray;
        const auto at = [across](double X, double Y) { return across ? X : Y; };
        // across and at are copied, since they end with each turn of the loop; c.Index() tells
        // which slider of the pair was hit.
        trays.on().MouseDown = [&form, across, at](forms::Control& c, int, int, double X, double Y) {
            Slider{form, across, c.Index()}.press(at(X, Y));
        };
        trays.on().MouseMove = [&form, across, at](forms::Control& c, int, int, double X, double Y) {
            Slider{form, across, c.Index()}.drag(at(X, Y));
        };
        trays.on().MouseUp = [&form, across](forms::Control& c, int, int, double, double) {
            Slider{form, across, c.Index()}.release();
        };
        auto& checks = across ? config.sliderH_check : config.sliderV_check;
        checks.on().Click = [&form, across](forms::Control& c) { Slider{form, across, c.Index()}.checkClick(); };
    }
}

} // namespace config
