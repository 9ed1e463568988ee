#include "boxes/MenuBar.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxSpace.h"
#include "boxes/ListIcons.h"

#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/NumberText.h"

#include "engine/Engine.h"

namespace boxes {

namespace {

using forms::Px;

bool IsActionKind(int kind) { return kind >= core::KindStoredAction && kind <= core::KindBoxxAreaAction; }

bool IsActionRoot(const QString& root)
{
    static const QStringList roots = {QStringLiteral("COMPARTMENT ACTION"), QStringLiteral("Stored Action"),
                                      QStringLiteral("MPSTORED ACTION"), QStringLiteral("Active Action"),
                                      QStringLiteral("BOXXAREA ACTION")};
    return roots.contains(root);
}

} // namespace

void UpdateItemBar(core::BaseForm& form, int Index, const QString& root)
{
    if (IsActionRoot(root))
        return;
    const int b = core::ValInt16(form.ItemsPanel.Tag);
    if (Index < 1 || !form.Boxx.exists(b) || !form.BoxxMenuItem_text.exists(Index))
        return;
    const forms::PictureBox& rowIcon = form.BoxxMenuItem_pic[Index];
    const forms::Label& rowText = form.BoxxMenuItem_text[Index];
    forms::PictureBox& icon = form.BoxxMenuBar_ico[b];
    icon.setLeft(rowIcon.Left());
    GetShellDLLIcon(form, icon, core::ValInt16(rowIcon.Tag));
    forms::Label& caption = form.BoxxMenuBar_text[b];
    caption.setCaption(rowText.Caption());
    const double iconEnd = form.BoxxMenuItem_pic[0].Width() + rowIcon.Left();
    if (rowText.Caption() != u"Special Folders") {
        ShowBoxxSpace(form, b, root);
        if (forms::PictureBox* gauge = form.spacetray.find(b))
            gauge->setVisible(true);
        caption.setLeft(iconEnd + Px(28));
    } else {
        caption.setLeft(iconEnd + Px(4));
    }
    forms::PictureBox& strip = form.BoxxMenuBar_tray[b];
    icon.setVisible(true);
    caption.setVisible(true);
    strip.setVisible(true);
    strip.ZOrder(0);
    caption.Refresh();
    BoxxMenuBar_tray_Resize(form, b);
}

void BoxxMenuBar_tray_Resize(core::BaseForm& form, int index)
{
    const forms::PictureBox& strip = form.BoxxMenuBar_tray[index];
    forms::Label& caption = form.BoxxMenuBar_text[index];
    if (IsActionKind(core::BoxxKindOf(form, index))) {
        caption.setAutoSize(false);
        caption.setLeft(0);
        caption.setWidth(strip.Width());
        caption.setAlignment(2);
        return;
    }
    caption.setAutoSize(true);
    forms::Image& arrow = form.BoxxMenuBar_img[index];
    const double end = caption.Left() + caption.Width();
    arrow.Move(end + (strip.Width() - end) / 2 - arrow.Width() / 2, strip.Height() / 2 - arrow.Height() / 2);
    // The caption's natural width is known now; it is cut at the arrow.
    if (caption.Left() + caption.Width() > arrow.Left()) {
        caption.setAutoSize(false);
        caption.setWidth(arrow.Left() - caption.Left());
    }
}

// A click on the bar of a folder, Running Programs or empty box opens its
// menu; an action box's or a result box's bar only makes the box current.
bool OpensItemsPanel(const core::BaseForm& form, int index)
{
    const int kind = core::BoxxKindOf(form, index);
    return kind == core::KindFolder || kind == core::KindRunning || kind == core::KindEmpty;
}

bool IsItemsPanelOpenFor(const core::BaseForm& form, int index)
{
    const forms::PictureBox& panel = form.ItemsPanel;
    if (!panel.isShowing() || core::ValInt16(panel.Tag) != index)
        return false;
    // The menu stays open while a box is brought in front of it or made
    // over it; hidden so, it is not what the user sees open.
    const QRect menu = panel.pixelRect();
    bool above = false;
    for (const forms::Control* c : panel.container()->layerChildren(forms::Layer::Windowed)) {
        if (above && c->Visible() && c->pixelRect().intersects(menu))
            return false;
        above = above || c == &panel;
    }
    return true;
}

void BoxxMenuBar_tray_MouseDown(core::BaseForm& form, int index, int, int, double, double)
{
    form.BoxxMenuBar_tray[index].Tag = QStringLiteral("1");
}

void BoxxMenuBar_tray_MouseUp(core::BaseForm& form, int index, int Button, int, double X, double)
{
    const int kind = core::BoxxKindOf(form, index);
    if (Button == 2) {
        if (kind == core::KindFolder)
            CreateBoxxSAB(form, index, X, BoxxActionsTop(form, index));
        return;
    }
    if (!engine::WasPressed(form.BoxxMenuBar_tray[index]))
        return;
    // Read before the box comes to the front, over the menu it opened.
    const bool openHere = IsItemsPanelOpenFor(form, index);
    ActivateBoxx(form, index, false);
    if (!OpensItemsPanel(form, index))
        return;
    forms::PictureBox& panel = form.ItemsPanel;
    PlaceItemsPanel(form, index);
    panel.setVisible(!openHere);
    // An open menu takes the keys, so Esc closes it.
    if (panel.isShowing())
        panel.SetFocus();
}

QString MenuBarHint(const core::BaseForm& form, int index)
{
    const QString caption = form.BoxxMenuBar_text[index].Caption();
    if (caption == u"Available Items")
        return QStringLiteral("Click to select which items to view in this box.");
    if (!OpensItemsPanel(form, index))
        return caption;
    // A special box's or a Running Programs box's bar opens the menu as a
    // plain folder box's does; only the latter has Available Actions.
    if (core::IsSpecialBoxx(form, index) || !core::IsFolderBoxx(form, index))
        return QStringLiteral("Click to select which items to view in this box.");
    return QStringLiteral("Click to select which items to view in this box") +
           QStringLiteral(" / Click with secondary mouse button for Available Actions.");
}

void BoxxMenuBar_base_MouseMove(core::BaseForm& form, int index, int, int, double, double)
{
    core::SetPointer(form, 0);
    infobar::SetMainTitle(form, MenuBarHint(form, index));
}

void spacetray_MouseDown(core::BaseForm& form, int index, int Button, int Shift, double X, double Y)
{
    if (core::BoxxKindOf(form, index) != core::KindRunning) {
        BoxxMenuBar_tray_MouseDown(form, index, Button, Shift, X, Y);
        return;
    }
    engine::TellFailure(form, form.os().shell->openSystemMonitor(),
                        [&form](const QString& why) { infobar::SetMainTitle(form, why); });
}

void spacetray_MouseMove(core::BaseForm& form, int index)
{
    const QString hint = core::BoxxKindOf(form, index) == core::KindRunning
                             ? form.RecyclePic.Tag + QStringLiteral("  / Click to open the task manager.")
                             : form.spacetray[index].Tag;
    infobar::SetMainTitle(form, hint);
}

} // namespace boxes
