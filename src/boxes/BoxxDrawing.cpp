/*
 * Lays out a box from its outer size inward and opens its root. DrawBoxx sizes the frame, then
 * arranges the contents for the kind it is given, and last notes the size it drew. The lists and
 * menu bar take their places from controls sized before them, so the order of the steps counts.
 * OpenBoxxRoot stands apart from the drawing and runs once the box has been drawn.
 */
#include "boxes/BoxxDrawing.h"

#include "boxes/Boxes.h"
#include "boxes/MenuBar.h"

#include "boxes/BoxxLists.h"
#include "boxes/FolderBoxxLayout.h"
#include "core/BoxxModel.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"

#include "infobar/InfoBar.h"

#include <cmath>

namespace boxes {

void DrawBoxx(core::BaseForm& form, int Index, int boxxtype, bool init)
{
    DrawBoxxFrame(form, Index);
    DrawBoxxByKind(form, Index, boxxtype, init);
    const forms::PictureBox& box = form.Boxx[Index];
    // The drawn size is kept as text in the Tags of h1 and v1. It is read only now because an
    // action box may have changed its height while its contents were drawn.
    form.h1[Index].Tag = QString::number(box.Width(), 'g', 12);
    form.v1[Index].Tag = QString::number(box.Height(), 'g', 12);
}

void DrawBoxxFrame(core::BaseForm& form, int Index)
{
    forms::PictureBox& box = form.Boxx[Index];
    forms::PictureBox& tray = form.BoxxTray[Index];
    const double E = BoxEdgeTwips(form);
    const double n = E != 0 ? forms::Px(2) : 0;
    const double W = box.Width(), H = box.Height();

    if (tray.Left() != E || tray.Top() != E)
        tray.Move(E, E);
    const int border = E != 0 ? 1 : 0;
    if (box.BorderStyle() != border)
        box.setBorderStyle(border);
    // In pixels, with an edge of 3, a box 200 wide gives a tray of 200 - 6 - 2 + 1 = 193; without
    // an edge it gives 201. The height below follows the same rule. The title, shadow and menu bar
    // widths derive from the tray, so it is sized before them.
    core::SetObjectWidth(tray, W - 2 * E - n + forms::Px());

    forms::PictureBox& titleTray = form.BoxxTitleTray[Index];
    core::SetObjectWidth(titleTray, tray.Width() + forms::Px());
    form.titTop[Index].setX2(titleTray.Width());
    forms::Label& title = form.BoxxTitleText[Index];
    core::SetObjectWidth(title, titleTray.Width() - 2 * title.Left() - forms::Px(2));
    forms::Shape& shadow = form.BoxxTitleTrayShad[Index];
    core::SetObjectWidth(shadow, tray.Width() - std::floor(2 * shadow.Left()) - forms::Px(2));
    forms::PictureBox& base = form.BoxxMenuBar_base[Index];
    core::SetObjectWidth(base, tray.Width() - std::floor(2 * base.Left()) - forms::Px());
    core::SetObjectWidth(form.BoxxMenuBar_tray[Index], base.Width() - forms::Px(8));
    core::SetObjectHeight(tray, H - 2 * E - n + forms::Px());
    hash(form, Index);
    RefreshBoxxTop(form, Index);
}

void hash(core::BaseForm& form, int Index)
{
    const forms::PictureBox& box = form.Boxx[Index];
    const double W = box.Width(), H = box.Height();
    forms::Line& top = form.BoxxLineT[Index];
    forms::Line& left = form.BoxxLineL[Index];
    top.setX2(W);
    left.setY2(H);
    top.ZOrder(0);
    left.ZOrder(0);

    // An item-find box has its own right and bottom lines and none of the inner pairs are touched.
    // The right line copies the left one's ends, so the left must be set by now.
    if (IsItemFindBoxx(form, Index)) {
        form.BoxxLineR[Index].setEnds(W, left.Y1(), W, left.Y2());
        form.BoxxLineB[Index].setEnds(top.X1(), H - forms::Px(3), top.X2(), H - forms::Px(3));
        left.setY2(H);
        return;
    }

    const float T = float(form.BoxxTitleTray[Index].Height() + form.BoxxTray[Index].Top());
    const float quarterH = float(H) / 4, quarterW = float(W) / 4;
    const double a = quarterH <= T ? quarterH : T;
    const double c = quarterW <= T ? quarterW : T;
    forms::Line& h1 = form.h1[Index];
    forms::Line& h2 = form.h2[Index];
    forms::Line& v1 = form.v1[Index];
    forms::Line& v2 = form.v2[Index];
    const double b = h1.BorderWidth() * forms::Px();

    h1.setEnds(h1.X1(), a, W, a);
    // Each line from here on reads back the position of one set earlier, so the order must stay.
    h2.setEnds(h2.X1(), h1.Y1() + b, W, h1.Y1() + b);
    forms::Line& h3 = form.h3[Index];
    forms::Line& h4 = form.h4[Index];
    h3.setEnds(h3.X1(), H - h2.Y1(), W, H - h2.Y1());
    h4.setEnds(h4.X1(), H - h1.Y1(), W, H - h1.Y1());
    v1.setEnds(c, v1.Y1(), c, H);
    v2.setEnds(v1.X1() + b, v2.Y1(), v1.X1() + b, H);
    forms::Line& v3 = form.v3[Index];
    forms::Line& v4 = form.v4[Index];
    v3.setEnds(W - v2.X1(), v3.Y1(), W - v2.X1(), H);
    v4.setEnds(W - v1.X1(), v4.Y1(), W - v1.X1(), H);
}

namespace {

// The action boxes that act on a list of items: the list on top, then the
// menu bar, then the rows; on its first drawing the box fits its rows.
void DrawItemActionBoxx(core::BaseForm& form, int Index, bool init, const forms::Control& list, forms::PictureBox& rows)
{
    forms::PictureBox& base = form.BoxxMenuBar_base[Index];
    base.setTop(list.Top() + list.Height() + forms::Px(2));
    form.BoxxMenuBar_tray[Index].setTop(base.Top() + forms::Px(2));
    rows.setTop(base.Top() + base.Height());
    // A later redraw only restacks the parts and leaves the box at its height.
    if (!init)
        return;
    forms::PictureBox& tray = form.BoxxTray[Index];
    tray.setHeight(rows.Top() + rows.Height() + forms::Px());
    // The size is worked outward here: in pixels, rows ending at 120 give a tray of 121, and with
    // an edge of 3 a box of 121 + 6 + 2 = 129.
    form.Boxx[Index].setHeight(tray.Height() + 2 * BoxEdgeTwips(form) + forms::Px(2));
    // DrawBoxxFrame placed the lines for the old height, so they are placed again.
    hash(form, Index);
}

} // namespace

void DrawSABBoxx(core::BaseForm& form, int Index, bool init)
{
    // The list must be in place first, since the menu bar and rows are stacked from its lower
    // edge.
    PlaceFileList(form, Index);
    DrawItemActionBoxx(form, Index, init, form.FileList[Index], form.SABTray[Index]);
}

void DrawAABBoxx(core::BaseForm& form, int Index, bool init)
{
    PlaceFolderList(form, Index);
    DrawItemActionBoxx(form, Index, init, form.FolderList[Index], form.AABTray[Index]);
}

void DrawBoxxByKind(core::BaseForm& form, int Index, int boxxtype, bool init)
{
    switch (boxxtype) {
    case core::KindFolder:
        DrawStoredItemBoxx(form, Index);
        break;
    case core::KindRunning:
        DrawActiveItemBoxx(form, Index);
        break;
    case core::KindStoredAction:
        DrawSABBoxx(form, Index, init);
        break;
    case core::KindActiveAction:
        DrawAABBoxx(form, Index, init);
        break;
    default:
        break;
    }
}

void DrawActiveItemBoxx(core::BaseForm& form, int Index)
{
    if (form.BoxxTitleText[Index].Caption() == QLatin1String("Fancy Buttons"))
        infobar::SetMainTitle(form, QStringLiteral("something's wrong!"));
    PlaceFilter(form, Index);
    PlaceFolderList(form, Index);
    form.spacetray[Index].setVisible(true);
    form.Filter[Index].setVisible(true);
    form.FolderList[Index].setVisible(true);
}

void OpenBoxxRoot(core::BaseForm& form, int Index, const QString& root)
{
    // These two roots stand for a box with nothing to open.
    if (root == QLatin1String("Empty Box") || root == QLatin1String("0"))
        return;
    PlaceItemsPanel(form, Index);
    // GetItemIndex gets a copy, so the full root goes on to UpdateItemBar and ParsePath.
    QString drive = root;
    const int row = GetItemIndex(form, drive);
    UpdateItemBar(form, row, root);
    ParsePath(form, root, Index, false);
}

} // namespace boxes
