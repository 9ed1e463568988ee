/*
 * Builds and runs the drop-down panel from which a box is given something to list: a drive, the
 * Special Folders or the Running Programs. PlaceItemsPanel puts the one shared panel under a box's
 * menu bar and stores the box index in the panel's Tag; DrawItemsPanel then refills the rows,
 * reusing those already loaded. A selectable row keeps its root in its caption's Tag, which
 * GetItemIndex searches and BoxxMenuItem_tray_MouseUp reads to turn the box into a list of that
 * root. Row 0 must already be loaded, as the other rows are placed and sized from it.
 */
#include "boxes/BoxxDrawing.h"
#include "boxes/FolderBoxxLayout.h"
#include "boxes/ListIcons.h"
#include "boxes/MenuBar.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxCreation.h"
#include "boxes/BoxxEvents.h"
#include "boxes/BoxxLists.h"
#include "boxes/BoxxPlacement.h"

#include "buttons/Buttons.h"
#include "engine/Engine.h"
#include "window/Window.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/FileExistence.h"
#include "core/NumberText.h"

namespace boxes {

namespace {

using forms::Px;

// Serves as the row's caption, as its Tag and as the text GetItemIndex searches for, so the three
// must stay equal.
const QString SpecialFoldersRoot = QStringLiteral("Special Folders");
const QString RunningProgramsRoot = QStringLiteral("Running Programs");

struct DriveRow {
    const char* kindText;
    int icon;
    // True puts the icon at the upper edge of its row instead of one pixel below it, where
    // LoadItemsPanelRow leaves it.
    bool iconAtTop;
};

// Fixed and unknown drives leave the switch together and share the hard disk row.
DriveRow RowFor(platform::DriveType type)
{
    switch (type) {
    case platform::DriveType::Removable:
        return {"  (Removable Disk)", 6, false};
    case platform::DriveType::Network:
        return {"  (Mapped Network Drive)", 9, true};
    case platform::DriveType::CdRom:
        return {"  (CD-ROM Disk)", 11, false};
    case platform::DriveType::RamDisk:
        return {"  (Ram Disk)", 12, true};
    case platform::DriveType::Fixed:
    case platform::DriveType::Unknown:
        break;
    }
    return {"  (Local Hard Disk)", 8, true};
}

// Goes by the caption, since the index of the Active heading moves with the number of drives: with
// three drives it is row 6, with four row 7.
bool IsHeaderRow(const core::BaseForm& form, int row)
{
    const QString caption = form.BoxxMenuItem_text[row].Caption();
    return caption == u"Stored" || caption == u"Active";
}

void SetRowIcon(core::BaseForm& form, int n, int number)
{
    forms::PictureBox& icon = form.BoxxMenuItem_pic[n];
    GetShellDLLIcon(form, icon, number);
    icon.Tag = QString::number(number);
}

// Rows a box's list shows at the least once the box lists something: its
// column header and four entries.
constexpr int LeastListRows = 5;

// A box now listing what was chosen, too short for its list (an empty box
// is little more than its title and menu bar), grows down until the list
// shows a few rows, staying within the Box Section.
void MakeRoomForList(core::BaseForm& form, int b, int kind)
{
    // An ordinary folder box is measured by its file list, a special or Running Programs box by
    // its folder list.
    const bool folderPart = kind == core::KindFolder && !core::IsSpecialBoxx(form, b);
    const forms::ListView* list = folderPart ? form.FileList.find(b) : form.FolderList.find(b);
    if (!list || (kind != core::KindFolder && kind != core::KindRunning))
        return;
    // With the list 20 pixels down the tray, rows of 18 and a tray of 60, the box lacks 20 + 90 +
    // 2 - 60 = 52 pixels; zero or less means the list has room already.
    const double lack = list->Top() + LeastListRows * core::BoxxRowHeight() + Px(2) - form.BoxxTray[b].Height();
    if (lack <= 0)
        return;
    forms::PictureBox& box = form.Boxx[b];
    // TopInBoxxArea gets the height to come, not the present one, so that the top it returns suits
    // the grown box.
    const double height = box.Height() + lack;
    box.Move(box.Left(), TopInBoxxArea(form, box.Top(), height), box.Width(), height);
    DrawBoxx(form, b, kind, false);
}

} // namespace

// The order matters: the width is set before DrawItemsPanel sizes the rows by it, and the final
// height is known only after that call, so the test for opening upward and the borders come last.
// The height given to Move is provisional.
void PlaceItemsPanel(core::BaseForm& form, int Index)
{
    forms::PictureBox& panel = form.ItemsPanel;
    const forms::PictureBox& box = form.Boxx[Index];
    const forms::PictureBox& tray = form.BoxxTray[Index];
    const forms::PictureBox& base = form.BoxxMenuBar_base[Index];
    panel.setContainer(*box.container());
    panel.Tag = QString::number(Index);
    form.LastPanelBoxx = Index;
    panel.ZOrder(0);
    panel.Move(box.Left() + base.Left() + tray.Left() + Px(),
               box.Top() + tray.Top() + base.Top() + base.Height() + Px(2), base.Width(), base.Height());
    DrawItemsPanel(form);
    // Near the bottom of the visible Box Section it opens upward.
    if (panel.Top() + panel.Height() >= form.viewer.Height())
        panel.setTop(panel.Top() - panel.Height() - base.Height());
    engine::PlaceButtonBorder(form, form.ipanel_line, panel);
    engine::MoveBorderToEdges(form.ipanel_line, panel);
    engine::SetHoverBorderVis(form, false);
    engine::PlaceButtonBorder(form, form.butbord, panel);
    engine::ColorButbord(form, form.butbord);
}

// Rows are numbered from the top without gaps. With three drives, rows 1 to 3 are the drives, 4
// the Special Folders, 5 the hidden spacer, 6 the Active heading and 7 the Running Programs;
// anything from 8 on is left from a longer list and is unloaded.
void DrawItemsPanel(core::BaseForm& form)
{
    forms::PictureBox& panel = form.ItemsPanel;
    platform::Files& files = *form.os().files;
    files.refreshDrives();

    forms::PictureBox& header = form.BoxxMenuItem_tray[0];
    header.setLeft(Px(5));
    header.setWidth(panel.Width() - 2 * 5 * Px() - Px());
    form.BoxxMenuItem_text[0].setLeft(Px(4));

    int n = 1;
    for (const platform::Drive& drive : files.drives()) {
        // Caption and Tag both use the root with its closing slash, so "D:" is stored as "D:/".
        const QString root = drive.root.endsWith(u'/') ? drive.root : drive.root + u'/';
        const DriveRow row = RowFor(drive.type);
        LoadItemsPanelRow(form, n);
        SetRowIcon(form, n, row.icon);
        if (row.iconAtTop)
            form.BoxxMenuItem_pic[n].setTop(0);
        SetItemsPanelRowText(form, n, root + QLatin1String(row.kindText), root);
        ++n;
    }

    LoadItemsPanelRow(form, n);
    SetRowIcon(form, n, 3);
    SetItemsPanelRowText(form, n, SpecialFoldersRoot, SpecialFoldersRoot);

    LoadItemsPanelRow(form, n + 1);
    forms::PictureBox& spacer = form.BoxxMenuItem_tray[n + 1];
    // The spacer is hidden but still counts: the next row is placed from its top and height, which
    // leaves the gap where the two lines are drawn.
    spacer.setHeight(header.Height() / 2);
    spacer.setVisible(false);

    LoadItemsPanelRow(form, n + 2);
    form.BoxxMenuItem_pic[n + 2].setVisible(false);
    SetItemsPanelRowText(form, n + 2, QStringLiteral("Active"), QStringLiteral("Active"));
    // The heading has no visible icon, so its text moves back from the place beside the icon to
    // the left edge used by row 0.
    form.BoxxMenuItem_text[n + 2].setLeft(form.BoxxMenuItem_text[0].Left());

    LoadItemsPanelRow(form, n + 3);
    SetRowIcon(form, n + 3, 12);
    form.BoxxMenuItem_pic[n + 3].setTop(form.BoxxMenuItem_pic[n].Top() - Px());
    SetItemsPanelRowText(form, n + 3, RunningProgramsRoot, RunningProgramsRoot);

    // The dark line lies one pixel above the light one, and together they look like a groove
    // across the gap.
    const double y = spacer.Top() + spacer.Height() + Px();
    const double right = panel.Width() - Px(4);
    const forms::OleColor back = panel.BackColor();
    forms::Line& light = form.Line1[0];
    light.setEnds(Px(4), y, right, y);
    light.setBorderColor(window::Shade(back, QStringLiteral("HighLight")));
    if (forms::Line* dark = form.Line1.find(1)) {
        dark->setContainer(panel);
        dark->setEnds(Px(4), y - Px(), right, y - Px());
        dark->setBorderColor(window::Shade(back, QStringLiteral("Shadow")));
    }
    // The height follows from the last row, so it can be set only after all rows are placed.
    panel.setHeight(form.BoxxMenuItem_tray[n + 3].Top() + Px(32));
    // Rows of a building with more drives would show below the panel's own.
    for (int stale = n + 4; form.BoxxMenuItem_tray.exists(stale); ++stale) {
        // Caption and icon sit inside the tray, so they go before it. A former spacer may have had
        // no caption, hence the test for being loaded.
        form.BoxxMenuItem_text.unloadIfLoaded(stale);
        form.BoxxMenuItem_pic.unloadIfLoaded(stale);
        form.BoxxMenuItem_tray.unload(stale);
    }
}

// Loads row n or resets one kept from an earlier building, which may have had another role. Its
// top comes from row n - 1, so rows must be loaded in ascending order, each after the one above
// has its final height; n must be at least 1.
void LoadItemsPanelRow(core::BaseForm& form, int n)
{
    forms::PictureBox& row =
        form.BoxxMenuItem_tray.exists(n) ? form.BoxxMenuItem_tray[n] : form.BoxxMenuItem_tray.load(n);
    row.setVisible(true);
    // A row that was the spacer at an earlier building gets its full height back.
    row.setHeight(form.BoxxMenuItem_tray[0].Height());
    row.setLeft(Px(5));
    // Reads the left edge just set: a panel 200 pixels wide gives rows of 200 - 10 - 1 = 189, the
    // same as row 0.
    row.setWidth(form.ItemsPanel.Width() - 2 * row.Left() - Px());
    row.setContainer(form.ItemsPanel);
    const forms::PictureBox& above = form.BoxxMenuItem_tray[n - 1];
    row.setTop(above.Top() + above.Height() + Px(2));
    forms::PictureBox& icon =
        form.BoxxMenuItem_pic.exists(n) ? form.BoxxMenuItem_pic[n] : form.BoxxMenuItem_pic.load(n);
    icon.setContainer(row);
    icon.setTop(Px());
    icon.setVisible(true);
}

// Needs the row's tray and icon, so it follows LoadItemsPanelRow; the text starts 13 pixels right
// of the icon. The caption is for show, while root goes into the Tag and decides what a click
// lists.
void SetItemsPanelRowText(core::BaseForm& form, int n, const QString& caption, const QString& root)
{
    forms::Label& text = form.BoxxMenuItem_text.exists(n) ? form.BoxxMenuItem_text[n] : form.BoxxMenuItem_text.load(n);
    const forms::PictureBox& icon = form.BoxxMenuItem_pic[n];
    text.setContainer(form.BoxxMenuItem_tray[n]);
    text.setTop(Px(2));
    text.setLeft(icon.Width() + icon.Left() + Px(13));
    text.setVisible(true);
    text.setAutoSize(true);
    text.setCaption(caption);
    text.Tag = root;
}

// Rewrites sdrive to the root it stands for, then returns the row with that root. Without a match
// the answer is 1 if some row has a caption, otherwise 0. "fancy buttons" in any case becomes
// "Special Folders", as that row leads to both.
int GetItemIndex(core::BaseForm& form, QString& sdrive)
{
    const QString upper = sdrive.toUpper();
    if (upper == u"FANCY BUTTONS" || upper == u"SPECIAL FOLDERS")
        sdrive = SpecialFoldersRoot;
    else if (upper == u"RUNNING PROGRAMS")
        sdrive = RunningProgramsRoot;
    else
        sdrive = core::GetDriveRoot(*form.os().files, sdrive);
    int result = 0;
    // Stops at the first missing index, so it relies on DrawItemsPanel numbering the rows without
    // gaps.
    for (int n = 1; form.BoxxMenuItem_tray.exists(n); ++n) {
        const forms::Label* text = form.BoxxMenuItem_text.find(n);
        if (!text)
            continue;
        if (text->Tag == sdrive)
            return n;
        result = 1;
    }
    return result;
}

// Presses the same icon and caption that the mouse-up handler releases; headings take no part in
// either.
void BoxxMenuItem_tray_MouseDown(core::BaseForm& form, int row)
{
    if (IsHeaderRow(form, row))
        return;
    forms::PictureBox& icon = form.BoxxMenuItem_pic[row];
    engine::PressButton(form, &icon, &form.BoxxMenuItem_text[row], &icon, &icon);
}

void BoxxMenuItem_tray_MouseMove(core::BaseForm& form, int row)
{
    if (!IsHeaderRow(form, row))
        engine::PlaceHoverBorder(form, form.BoxxMenuItem_tray[row], false);
}

void BoxxMenuItem_tray_MouseUp(core::BaseForm& form, int row)
{
    if (IsHeaderRow(form, row))
        return;
    forms::PictureBox& icon = form.BoxxMenuItem_pic[row];
    engine::ReleaseButton(form, &icon, &form.BoxxMenuItem_text[row], &icon, &icon);
    const int b = core::ValInt16(form.ItemsPanel.Tag);
    // The box the panel was opened for may have gone meanwhile.
    if (b < 1 || !form.Boxx.exists(b))
        return;
    // Root and kind come from the row's Tag, not from its caption, which for a drive also holds
    // the description.
    const QString root = form.BoxxMenuItem_text[row].Tag;
    const int kind = core::GetBoxxKind(root);
    FitBoxxInBoxxArea(form, b);
    form.BoxxTitleText[b].Tag = root;
    // A Running Programs list is rebuilt in full.
    form.BoxxTray[b].Tag.clear();
    // The tray stays hidden while its parts are loaded, drawn and filled, and is shown again once
    // the box has its final size.
    SetTrayVis(form, b, false);
    LoadBoxxParts(form, b, kind);
    UpdateItemBar(form, row, root);
    DrawBoxxByKind(form, b, kind, false);
    buttons::AddtoBoxxList(form, b);
    ParsePath(form, root, b, false);
    // Measures the list and the tray, so it has to follow the drawing of the box for its new kind.
    MakeRoomForList(form, b, kind);
    SetNewBoxxButIcons(form);
    SetTrayVis(form, b, true);
    form.ItemsPanel.setVisible(false);
}

} // namespace boxes
