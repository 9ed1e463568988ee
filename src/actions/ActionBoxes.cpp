/*
 * Loads, places and unloads the rows, grooves and check box that make up the body of an action
 * box. Stored and Active boxes have their own loaders working on NewBoxxIdx, while the three area
 * boxes share one loader driven by a table. Rows are loaded and placed first, since the grooves
 * and the check box take their positions from row bottoms. Unloading takes the contents away
 * before the tray that holds them, and the kind passed must be the one the box was loaded with.
 */
#include "actions/ActionBoxes.h"

#include "actions/ActionRows.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/Geometry.h"

#include "engine/Engine.h"

#include "forms/RuntimeError.h"
#include "forms/Units.h"

#include <cmath>
#include <vector>

namespace actions {

namespace {

using forms::Px;

double Bottom(const forms::Control& c) { return c.Top() + c.Height(); }

// The box's rows of one action kind, loaded into its tray, shown or not.
template <class T>
T& LoadRow(forms::ControlArray<T>& array, int lidx, forms::PictureBox& tray)
{
    // The container is set right after loading, so that later positions are measured within the
    // tray.
    T& row = array.load(lidx);
    row.setContainer(tray);
    return row;
}

void ShowUnderMenuBar(core::BaseForm& form, int lidx, forms::PictureBox& tray)
{
    // Needs the menu bar of the same box to be in place, as the tray takes its left edge and sits
    // three pixels below it.
    const forms::PictureBox& base = form.BoxxMenuBar_base[lidx];
    tray.Move(base.Left(), Bottom(base) + Px(3));
}

void Titles(core::BaseForm& form, int lidx, const char* caption, const char* root)
{
    form.BoxxTitleText[lidx].setCaption(QString::fromLatin1(caption));
    form.BoxxTitleText[lidx].Tag = QString::fromLatin1(root);
    form.BoxxMenuBar_text[lidx].setCaption(QStringLiteral(" Available Actions: "));
}

// Control arrays rather than single lines, so one pair serves any box index.
struct Pair {
    forms::ControlArray<forms::Line>* dark;
    forms::ControlArray<forms::Line>* light;
};

// The page action box has seven grooves, the MainPanel Stored action box
// the first four.
std::vector<Pair> Pairs(core::BaseForm& form, int kind)
{
    // The order matters: PlaceABLines matches these pairs by position with its list of rows.
    std::vector<Pair> pairs = {{&form.ABLine1T, &form.ABLine1B},
                               {&form.ABLine2T, &form.ABLine2B},
                               {&form.ABLine3T, &form.ABLine3B},
                               {&form.ABLine4T, &form.ABLine4B}};
    if (kind == core::KindPageAction) {
        pairs.push_back({&form.ABLine5T, &form.ABLine5B});
        pairs.push_back({&form.ABLine6T, &form.ABLine6B});
        pairs.push_back({&form.ABLine7T, &form.ABLine7B});
    }
    return pairs;
}

} // namespace

// Gives 14 lines for a page action box and 8 for a Stored one. The pointers refer to loaded lines,
// so they must not be kept past UnloadABLines.
std::vector<forms::Line*> ABLines(core::BaseForm& form, int lidx, int kind)
{
    std::vector<forms::Line*> lines;
    for (const Pair& pair : Pairs(form, kind)) {
        lines.push_back(&(*pair.dark)[lidx]);
        lines.push_back(&(*pair.light)[lidx]);
    }
    return lines;
}

namespace {

// Each groove lies under its row group: the dark line g pixels under the
// row, the light one a pixel lower.
void PlaceABLines(core::BaseForm& form, int lidx, int kind)
{
    struct Under {
        forms::ControlArray<forms::Label>* row;
        int g;
    };
    // Entry p here belongs to pair p of Pairs, so both lists need the same length and order for a
    // kind. A new groove has to be added to both.
    const std::vector<Under> under =
        kind == core::KindPageAction
            ? std::vector<Under>{{&form.CompActionBoxx_Clon, 3}, {&form.CompActionBoxx_CleS, 3},
                                 {&form.CompActionBoxx_Rem, 3},  {&form.CompActionBoxx_Act, 4},
                                 {&form.CompActionBoxx_Del, 4},  {&form.CompActionBoxx_SkD, 3},
                                 {&form.CompActionBoxx_StL, 3}}
            : std::vector<Under>{{&form.CompActionBoxx_Cle, 3},
                                 {&form.CompActionBoxx_Act, 3},
                                 {&form.CompActionBoxx_SkD, 3},
                                 {&form.CompActionBoxx_StL, 4}};
    const std::vector<Pair> pairs = Pairs(form, kind);
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        forms::Line& dark = (*pairs[p].dark)[lidx];
        forms::Line& light = (*pairs[p].light)[lidx];
        // With 15 twips to a pixel and a row bottom at 600, a gap of 3 puts the dark line at 645
        // and the light one at 660. Snapping keeps the two on neighbouring pixels.
        const double y = core::SnapToPixels(Bottom((*under[p].row)[lidx])) + under[p].g * Px();
        dark.setEnds(dark.X1(), y, dark.X2(), y);
        const double y2 = core::SnapToPixels(y + Px());
        light.setEnds(light.X1(), y2, light.X2(), y2);
    }
}

void LoadABLines(core::BaseForm& form, int lidx, int kind)
{
    forms::PictureBox& tray = form.CompActionBoxxTray[lidx];
    const std::vector<Pair> pairs = Pairs(form, kind);
    for (const Pair& pair : pairs) {
        LoadRow(*pair.dark, lidx, tray);
        LoadRow(*pair.light, lidx, tray);
    }
    // The rows must have their final tops by now. The lines are placed before they are shown, so
    // they do not appear at the template's position first.
    PlaceABLines(form, lidx, kind);
    for (const Pair& pair : pairs) {
        (*pair.dark)[lidx].setVisible(true);
        (*pair.light)[lidx].setVisible(true);
    }
}

void UnloadABLines(core::BaseForm& form, int lidx, int kind)
{
    // Takes the same kind as the load, so that the same pairs are unloaded.
    for (const Pair& pair : Pairs(form, kind)) {
        pair.dark->unload(lidx);
        pair.light->unload(lidx);
    }
}

// The Stored Action loader goes on past a step that cannot be done.
using forms::ResumeNext;

} // namespace

// y is the bottom of the last row, to which three pixels are added. The box is centred: a
// container 3000 wide and a check box 2000 wide give a left edge of 500.
void LoadCloseBoxx(core::BaseForm& form, int lidx, int y, forms::PictureBox& container)
{
    // An existing check box is just moved, so the user's tick survives when PlaceBABActions lays
    // the rows out again.
    if (!form.CloseBoxx.exists(lidx)) {
        // A new check box starts as the template: ticked.
        form.CloseBoxx.load(lidx).setValue(form.CloseBoxx[0].Value());
    }
    forms::CheckBox& close = form.CloseBoxx[lidx];
    close.setContainer(container);
    close.Move(container.Width() / 2 - close.Width() / 2, y + Px(3));
    close.setVisible(true);
}

void LoadSAB(core::BaseForm& form)
{
    const int lidx = form.NewBoxxIdx;
    core::SetBoxxKind(form, lidx, core::KindStoredAction);
    // Each step is wrapped by itself, so a failure costs that step and the ones after it still
    // run.
    ResumeNext([&] { form.FileList.load(lidx); });
    ResumeNext([&] { form.FileImages.load(lidx); });
    ResumeNext([&] { form.SABTray.load(lidx); });
    const Rows rows = form.sabRows();
    for (auto* row : rows)
        ResumeNext([&] { row->load(lidx); });
    ResumeNext([&] { form.SAB_CopToDD.load(lidx); });
    ResumeNext([&] { form.SAB_NewDD.load(lidx); });
    ResumeNext([&] { form.FileList[lidx].setContainer(form.BoxxTray[lidx]); });
    // The outer wrapper covers looking up the tray: without a tray the whole group is skipped. The
    // inner ones let the other rows move when one row fails.
    ResumeNext([&] {
        forms::PictureBox& tray = form.SABTray[lidx];
        for (auto* row : rows)
            ResumeNext([&] { (*row)[lidx].setContainer(tray); });
        ResumeNext([&] { form.SAB_CopToDD[lidx].setContainer(tray); });
        ResumeNext([&] { form.SAB_NewDD[lidx].setContainer(tray); });
    });
    ResumeNext([&] {
        // An empty list of targets leaves the field's text as loaded.
        if (form.ListCopTo.ListCount() > 0)
            form.SAB_CopToDD[lidx].setText(form.ListCopTo.List(0));
    });
    // "Copy" never shows; the new file's row shows only for one folder.
    for (auto* row : Except(rows, {&form.SAB_Cop, &form.SAB_New}))
        ResumeNext([&] { (*row)[lidx].setVisible(true); });
    ResumeNext([&] { form.SAB_CopToDD[lidx].setVisible(true); });
    ResumeNext([&] {
        forms::PictureBox& tray = form.SABTray[lidx];
        // The order counts here: the check box goes under the last row, the tray's height is taken
        // from the check box, and the tray is then hung under the list and shown.
        LoadCloseBoxx(form, lidx, int(std::lrint(Bottom(form.SAB_Rem[lidx]))), tray);
        const forms::CheckBox& close = form.CloseBoxx[lidx];
        tray.setHeight(Bottom(close) + Px(10));
        const forms::ListView& list = form.FileList[lidx];
        tray.Move(list.Left(), Bottom(list), list.Width());
        tray.setContainer(form.BoxxTray[lidx]);
        tray.setVisible(true);
    });
}

// Unlike LoadSAB, these steps are not wrapped, so an error ends the load and reaches the caller.
void LoadAAB(core::BaseForm& form)
{
    const int lidx = form.NewBoxxIdx;
    core::SetBoxxKind(form, lidx, core::KindActiveAction);
    form.BoxxTitleText[lidx].Tag = QStringLiteral("ACTIVE ACTION");
    form.BoxxMenuBar_text[lidx].setCaption(QStringLiteral(" Available Actions: "));
    forms::PictureBox& tray = form.AABTray.load(lidx);
    form.FolderList.load(lidx).setContainer(form.BoxxTray[lidx]);
    form.FileList.load(lidx);
    // The folder list takes its pictures from FileImages, so that array needs an element at this
    // index too.
    form.FileImages.load(lidx);
    for (auto* row : form.aabRows())
        LoadRow(*row, lidx, tray).setVisible(true);
    tray.setContainer(form.BoxxTray[lidx]);
    LoadCloseBoxx(form, lidx, int(std::lrint(Bottom(form.AAB_Rem[lidx]))), tray);
    const forms::ListView& list = form.FolderList[lidx];
    // The tray keeps its own top and takes the left edge and width of the list.
    tray.Move(list.Left(), tray.Top(), list.Width());
    tray.setVisible(true);
}

namespace {

void PlacePageActions(core::BaseForm& form, int lidx, forms::PictureBox& tray)
{
    LoadABLines(form, lidx, core::KindPageAction);
    LoadCloseBoxx(form, lidx, int(std::lrint(Bottom(form.CompActionBoxx_StL[lidx]) + Px(4))), tray);
}

// The MainPanel Stored rows close up under the first row's place.
void PlaceMPStoredActions(core::BaseForm& form, int lidx, forms::PictureBox& tray)
{
    // One height is used for the whole column. With rows of 240 and 15 twips to a pixel, the tops
    // lie 0, 360, 720, 990, 1350 and 1620 below the first: eight pixels part the groups and two
    // the rows inside a pair.
    const double h = form.CompActionBoxx_Cle[lidx].Height();
    form.CompActionBoxx_Cle[lidx].setTop(form.CompActionBoxx_Clon[0].Top());
    form.CompActionBoxx_Act[lidx].setTop(form.CompActionBoxx_Cle[lidx].Top() + h + Px(8));
    form.CompActionBoxx_SkU[lidx].setTop(form.CompActionBoxx_Act[lidx].Top() + h + Px(8));
    form.CompActionBoxx_SkD[lidx].setTop(form.CompActionBoxx_SkU[lidx].Top() + h + Px(2));
    form.CompActionBoxx_StH[lidx].setTop(form.CompActionBoxx_SkD[lidx].Top() + h + Px(8));
    form.CompActionBoxx_StL[lidx].setTop(form.CompActionBoxx_StH[lidx].Top() + h + Px(2));
    LoadCloseBoxx(form, lidx, int(std::lrint(Bottom(form.CompActionBoxx_StL[lidx]) + Px(6))), tray);
    // Comes after the rows are moved, because the grooves are measured from their bottoms.
    LoadABLines(form, lidx, core::KindMPStoredAction);
}

void PlaceBoxSectionActions(core::BaseForm& form, int lidx, forms::PictureBox&)
{
    // Put back to the template's top first, as PlaceBABActions stacks the other rows from this
    // one.
    form.BAB_Mov[lidx].setTop(form.BAB_Mov[0].Top());
    PlaceBABActions(form, lidx);
}

// One area action box: its kind, tray, titles and rows, the step that
// places the rows, the grooves and the check box, and the row that step
// shows or hides itself.
struct AreaActionBoxx {
    core::BoxxKindValue kind;
    forms::ControlArray<forms::PictureBox>& (*tray)(core::BaseForm& form);
    const char* title;
    const char* root;
    // The same list serves loading, showing and unloading, so a row added to it is handled in all
    // three.
    Rows (*rows)(core::BaseForm& form);
    void (*place)(core::BaseForm& form, int lidx, forms::PictureBox& tray);
    // Read on unloading; on loading, the place step brings in the grooves itself.
    bool grooves;
    forms::ControlArray<forms::Label>* (*placedRow)(core::BaseForm& form);
};

forms::ControlArray<forms::PictureBox>& CompTray(core::BaseForm& form) { return form.CompActionBoxxTray; }
// A null entry matches no row in Except, so the loader shows the whole set.
forms::ControlArray<forms::Label>* NoRow(core::BaseForm&) { return nullptr; }

const AreaActionBoxx AreaActionBoxxes[] = {
    {core::KindPageAction, CompTray, "Current Page - Button Section", "COMPARTMENT ACTION",
     [](core::BaseForm& form) { return form.compActionRows(); }, PlacePageActions, true, NoRow},
    {core::KindMPStoredAction, CompTray, "MainPanel - Stored", "MPSTORED ACTION",
     [](core::BaseForm& form) { return form.mpsActionRows(); }, PlaceMPStoredActions, true, NoRow},
    // "Refresh && Show Files For All Boxes" shows only while the page holds a folder box.
    {core::KindBoxxAreaAction, [](core::BaseForm& form) -> auto& {return form.BABTray;
} // namespace
, "Current Page - Box Section", "BOXXAREA ACTION",
    [](core::BaseForm& form) { return form.babRows(); }, PlaceBoxSectionActions, false,
    [](core::BaseForm& form) { return &form.BAB_Pop; }
} // namespace actions
,
}
;

// A kind outside the table raises the invalid call error. Both callers look the kind up first, so
// nothing has been loaded or unloaded when that happens.
const AreaActionBoxx& AreaActionBoxxOf(int kind)
{
    for (const AreaActionBoxx& boxx : AreaActionBoxxes)
        if (boxx.kind == kind)
            return boxx;
    throw forms::RuntimeError::classic(forms::errInvalidCall);
}

} // namespace

void LoadAreaActionBoxx(core::BaseForm& form, int lidx, int kind)
{
    const AreaActionBoxx& boxx = AreaActionBoxxOf(kind);
    core::SetBoxxKind(form, lidx, boxx.kind);
    forms::PictureBox& tray = boxx.tray(form).load(lidx);
    tray.setContainer(form.BoxxTray[lidx]);
    Titles(form, lidx, boxx.title, boxx.root);
    const Rows rows = boxx.rows(form);
    for (auto* row : rows)
        LoadRow(*row, lidx, tray);
    // Runs once the rows are in the tray and before they are shown, since it sets their tops and
    // loads the check box.
    boxx.place(form, lidx, tray);
    ShowUnderMenuBar(form, lidx, tray);
    // The row left out has its visibility decided by the place step; showing it here would undo
    // that choice.
    for (auto* row : Except(rows, {boxx.placedRow(form)}))
        (*row)[lidx].setVisible(true);
    tray.setVisible(true);
}

// May be called again for a loaded box when the page's folder boxes change. The box must already
// sit in its container, whose Tag is what FunctionLoop searches.
void PlaceBABActions(core::BaseForm& form, int lidx)
{
    forms::Label& move = form.BAB_Mov[lidx];
    forms::Label& refresh = form.BAB_Pop[lidx];
    forms::Label& remove = form.BAB_Rem[lidx];
    const double h = move.Height();
    const bool folders =
        engine::FunctionLoop(form, form.Boxx[lidx].container()->Tag, QStringLiteral("STOREDBOXXES")).toBool();
    // With rows of 240 and 15 twips to a pixel, the refresh row lies 360 below the move row and
    // the remove row 720. Without folder boxes the remove row closes up to 360.
    if (folders) {
        refresh.setTop(move.Top() + h + Px(8));
        remove.setTop(refresh.Top() + h + Px(8));
        refresh.setVisible(true);
    } else {
        refresh.setVisible(false);
        remove.setTop(Bottom(move) + Px(8));
    }
    LoadCloseBoxx(form, lidx, int(std::lrint(Bottom(remove) + Px(6))), form.BABTray[lidx]);
}

// Takes down the row tray and its contents; the file list and its images are not unloaded here.
void UnloadBoxxStoredAction(core::BaseForm& form, int lidx)
{
    for (auto* row : form.sabRows())
        row->unload(lidx);
    form.SAB_CopToDD.unload(lidx);
    form.SAB_NewDD.unload(lidx);
    // HoverRow frames rows inside this tray, so the border is parked before the tray is unloaded.
    engine::ParkHoverBorder(form);
    form.CloseBoxx.unload(lidx);
    form.SABTray.unload(lidx);
}

void UnloadBoxxActiveAction(core::BaseForm& form, int lidx)
{
    for (auto* row : form.aabRows())
        row->unload(lidx);
    engine::ParkHoverBorder(form);
    form.CloseBoxx.unload(lidx);
    form.AABTray.unload(lidx);
}

void UnloadAreaActionBoxx(core::BaseForm& form, int lidx, int kind)
{
    const AreaActionBoxx& boxx = AreaActionBoxxOf(kind);
    for (auto* row : boxx.rows(form))
        row->unload(lidx);
    form.CloseBoxx.unload(lidx);
    engine::ParkHoverBorder(form);
    // The grooves lie in the tray and go before it; a kind without them has no lines to unload.
    if (boxx.grooves)
        UnloadABLines(form, lidx, kind);
    boxx.tray(form).unload(lidx);
}

} // namespace actions
