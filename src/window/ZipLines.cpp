#include "window/ZipLines.h"

#include "ZipLines.h"

#include "core/ZipLineForm.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/ActiveClass.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/DropRefusal.h"
#include "core/IndexAllocation.h"
#include "core/NumberText.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

#include <QWidget>

namespace window {

namespace {

// Values of a ZipLine Tag at or above this name no button.
constexpr int NoButtonFrom = 32767;

QString DropHint()
{
    return QStringLiteral(" Drop a button here to be able to press the button by double clicking this ZipLine.");
}

// A line shown is put above every other window, as Zips2Top puts it.
void ShowZipLine(core::BaseForm& form, ZipLineForm& zip)
{
    zip.Show();
    SetTopmost(form, zip, true);
}

void ApplyZipLine(core::BaseForm& form, ZipLineForm& zip)
{
    if (!zip.SliderChecked) {
        zip.Hide();
        return;
    }
    zip.PlaceOnEdge();
    if (!form.ZipLinesHeld)
        ShowZipLine(form, zip);
}

// What a double click on a line presses: its button and, for a group head,
// the names of the group below it. A group head with no names below it
// presses nothing, as a line that holds no button, and is told as one.
struct LinePress {
    int bidx = 0;
    QString group;
};
LinePress WhatLinePresses(core::BaseForm& form, const ZipLineForm& zForm)
{
    const int i = ZipLineButton(form, zForm);
    if (i == 0 || !core::IsGroupHeadButton(form, i))
        return {i, {}};
    const QString chain = form.ButtTray[i].container()->Tag;
    const QString below = engine::FunctionLoop(form, chain, QStringLiteral("CREATEBELOWLIST"), i).toString();
    const QString names = engine::FunctionLoop(form, below, QStringLiteral("GETGROUPNAMES"), 0).toString();
    return {names.isEmpty() ? 0 : i, names};
}

} // namespace

int ZipLineButton(const core::BaseForm& form, const ZipLineForm& zForm)
{
    const double value = core::Val(zForm.Tag);
    if (value < 1 || value >= NoButtonFrom)
        return 0;
    const int i = int(value);
    if (double(i) != value || !core::DoesObjectExist(form.ButtTray, i))
        return 0;
    if (!zForm.TagKind.isNull() && form.ButtIcon[i].Tag != zForm.TagKind)
        return 0;
    return i;
}

void ForgetZipLineButton(core::BaseForm& form, int bidx)
{
    for (ZipLineForm* zip : {&form.zipT, &form.zipR, &form.zipB, &form.zipL})
        if (core::Val(zip->Tag) == bidx) {
            zip->Tag = QStringLiteral("0");
            zip->TagKind.clear();
        }
}

void RememberZipLineKinds(core::BaseForm& form)
{
    for (ZipLineForm* zip : {&form.zipT, &form.zipR, &form.zipB, &form.zipL}) {
        zip->TagKind.clear();
        if (const int i = ZipLineButton(form, *zip))
            zip->TagKind = form.ButtIcon[i].Tag;
        else
            zip->Tag = QStringLiteral("0");
    }
}

void TagDrop(core::BaseForm& form, forms::Control& source, ZipLineForm& zForm)
{
    if (source.Name() != u"ButtTray")
        return;
    zForm.Tag = QString::number(source.Index());
    zForm.TagKind = form.ButtIcon[source.Index()].Tag;
}

void ZipClick(core::BaseForm& form, ZipLineForm&, int Button, int, double, double)
{
    boxes::BoxxTitleReset(form);
    if (form.ConfigForm.Visible()) {
        BringFormForward(form, form.ConfigForm);
        return;
    }
    BringFormForward(form, form);
    form.Refresh();
    if (Button == 1) {
        infobar::ShowCLIF(form);
        form.Timer4title.setEnabled(true);
    } else if (Button == 2) {
        infobar::HideCLIF(form);
    }
}

void ZipDragOver(core::BaseForm& form, ZipLineForm&, forms::Control& source, double, double, int)
{
    pages::SetVisPageMenu(form, false);
    // The words follow TagDrop: the line takes any button and nothing else.
    if (source.Name() == u"ButtTray")
        infobar::SetMainTitle(
            form, QStringLiteral("Drop button here to be able to press the button by double clicking this ZipLine."));
    else
        infobar::SetMainTitle(form, core::NothingWhenDroppedHere());
}

void ZipMouseMove(core::BaseForm& form, ZipLineForm& zForm, int, int, double, double)
{
    const QString tip = infobar::ZipCLIFTip();
    // A line's words are worked out once while the pointer stays on it.
    if (ZipLineButton(form, zForm) && engine::CheckRunOnce(form, zForm.Name()))
        return;
    const LinePress press = WhatLinePresses(form, zForm);
    if (press.bidx == 0) {
        infobar::SetMainTitle(form, tip + DropHint());
        return;
    }
    if (!press.group.isEmpty()) {
        double width = form.InfoCaption.Width() / 2;
        const QString fitted = buttons::FitNickToWidth(form, width, form.InfoCaption.font().Size, press.group, 0);
        if (!fitted.isEmpty()) {
            infobar::SetMainTitle(form, tip + QStringLiteral(" Double click to also press the buttons labeled: ") +
                                            fitted + u'.');
            return;
        }
    }
    infobar::SetMainTitle(form, tip + QStringLiteral(" Double click to also press the button labeled: ") +
                                    form.ButtNickname[press.bidx].Tag + u'.');
}

void ZipAction(core::BaseForm& form, ZipLineForm& zForm, int, int, double, double)
{
    const int i = WhatLinePresses(form, zForm).bidx;
    if (i == 0)
        return;
    const forms::Container* tray = form.ButtTray[i].container();
    if (tray && tray->Name() == u"SidePanelTray")
        pages::ShowPage(form, tray->Index(), true, false);
    if (!core::DoesObjectExist(form.ButtTray, i))
        return;
    buttons::ButtTray_MouseDown(form, i, 1, 0, 0, 1);
    buttons::ButtTray_MouseUp(form, i, 1, 0, 0, 1);
}

void Zips2Top(core::BaseForm& form)
{
    for (ZipLineForm* zip : {&form.zipB, &form.zipL, &form.zipR, &form.zipT})
        SetTopmost(form, *zip, true);
}

void FollowWindowInFront(core::BaseForm& form)
{
    const platform::WindowId front = form.os().windows->activeWindow();
    const platform::DesktopWindow* entry = form.Runners.Entry(front);
    const bool covered = entry && entry->fullScreen;
    // A window manager raises the window it brings forward over the lines,
    // which it does not stack: they go back above it.
    if (front == form.ZipLinesFront && covered == form.ZipLinesCovered)
        return;
    form.ZipLinesFront = front;
    form.ZipLinesCovered = covered;
    Zips2Top(form);
}

void ApplyZipLines(core::BaseForm& form)
{
    for (ZipLineForm* zip : {&form.zipT, &form.zipB, &form.zipL, &form.zipR})
        zip->Hide();
    for (ZipLineForm* zip : {&form.zipT, &form.zipB, &form.zipL, &form.zipR})
        ApplyZipLine(form, *zip);
}

void HideTopLeftZips(core::BaseForm& form)
{
    if (form.zipL.Visible())
        form.zipL.Hide();
    if (form.zipT.Visible())
        form.zipT.Hide();
}

void ShowTopLeftZips(core::BaseForm& form)
{
    if (form.zipT.SliderChecked)
        ShowZipLine(form, form.zipT);
    if (form.zipL.SliderChecked)
        ShowZipLine(form, form.zipL);
}

void SetTopmost(core::BaseForm& form, forms::Form& window, bool onTop)
{
    window.windowFlags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // No window manager stacks the lines: the program does, where they are
    // windows of the X display.
    if (!onTop || !core::WindowIdOf(window))
        return;
    if (form.ZipLinesCovered)
        window.widget()->lower();
    else
        window.widget()->raise();
}

void BringFormForward(core::BaseForm& form, forms::Form& window)
{
    if (!window.Visible())
        window.Show();
    if (window.WindowState() == forms::vbMinimized)
        window.setWindowState(forms::vbNormal);
    if (QWidget* w = window.widget()) {
        w->raise();
        w->activateWindow();
    }
    // The window manager may refuse a program's own request for the focus;
    // a request in a pager's name is honoured.
    if (const platform::WindowId id = core::WindowIdOf(window))
        form.os().windows->bringForward(id);
}

} // namespace window
