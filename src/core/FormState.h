#pragma once

#include "core/DataRecords.h"
#include "core/RecordFile.h"
#include "forms/Control.h"
#include "platform/ZeroedInts.h"

#include <QByteArrayList>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace core {

// The main window's shared variables (the form-level state every subsystem
// reads). Indices are kept wide in memory; files clamp them when written.
// The jobs Timer4Bars runs once the wait for a double click is over.
enum ClickJob : int {
    ClickJobPageMenu = 1,      // pops or hides the PageMenu
    ClickJobAreaActionBox = 2, // the area's Available Actions
    ClickJobConfigScreen = 3,
    ClickJobClif = 4,
};

// What a box loaded while listings were held still has to list, made when
// its page is first shown: its space gauge (for the root it was given) and
// its files.
struct WaitingListing {
    std::optional<QString> spaceRoot;
    bool files = false;
};

struct FormState {
    // Start-up and data.
    bool StartingUp = true;
    bool DataLoaded = false;
    // Set while the main window's first frame is made: the ZipLines are
    // placed on their edges but shown only at the tick after start-up's
    // first, so that making their windows does not delay that frame.
    bool ZipLinesHeld = false;
    // Set while a full-screen window of another program is in front: the
    // ZipLines lie under it, as a desktop's panels do.
    bool ZipLinesCovered = false;
    // The window in front when the lines were last stacked.
    std::uint32_t ZipLinesFront = 0;
    // A first start's sample buttons, from the top of each section, until
    // the first page shown has given their Text Blocks their widths.
    std::vector<int> SampleButtons;
    // Data files with skipped records, kept as a backup before their next save.
    QStringList FilesToBackUp;
    // Data files that are there but could not be read: kept as they are and
    // never saved over in this run.
    QStringList FilesNotToSave;
    // The boxes and settings files as last written: every change of the
    // window list saves the data files, and these two seldom change with it.
    WrittenFile BoxesWritten;
    WrittenFile SettingsWritten;
    // The memory the buttons and boxes files were last gathered in, kept
    // while the window list changes, each change saving them again; dropped
    // at the first tick without a change.
    RecordMemory ButtonsMemory;
    RecordMemory BoxesMemory;

    // What a button's picture box was last drawn from, by bidx, and the look
    // it had then: while both are the same it still shows that drawing.
    struct DrawnPicture {
        size_t key = 0;
        quint64 look = 0;
    };
    // Page buttons' miniatures.
    QHash<int, DrawnPicture> DrawnMiniatures;
    // Active buttons' window icons.
    QHash<int, DrawnPicture> DrawnWindowIcons;

    // Highest index in use and the index being created, per family.
    int MaxBidx = 0;
    int MaxPageCidx = 0;
    int MaxBoxxIdx = 0;
    int NewBidx = 0;
    int NewBoxxIdx = 0;
    // The folder-history entry placed last.
    int NewFidx = 0;

    // The Top and Height a box returns to after a compress or extend, by lidx.
    platform::ZeroedInts OldBoxxTop{32767};
    platform::ZeroedInts OldBoxxHeight{32767};
    // New lidx by old lidx of the boxes of the last imported page.
    platform::ZeroedInts BoxxIndexMap{32767};
    // The records of the page file being exported, gathered by its verbs.
    QByteArrayList PageFileRecords;
    // 1 while a box edge is dragged to resize the box.
    int BoxxEdgeDrag = 0;
    // The edge zone of a box under the pointer (0 none, 1 top-left, then
    // clockwise to 8 left), and the pointer at the last edge-drag step.
    int BoxxEdgeZone = 0;
    int EdgeDragX = 0, EdgeDragY = 0;
    // While set, listings leave the folder watch as it is: a load of many
    // boxes watches their folders once, when it ends.
    bool FolderWatchHeld = false;
    // While set, a box's listings only wait in WaitingListings: a load of
    // many boxes lists those of the page shown, the others when their page
    // is first shown.
    bool ListingsHeld = false;
    QHash<int, WaitingListing> WaitingListings;
    // The folder part, by lidx, of each folder box that lists no sub-folders
    // now (its folder away at the start, gone since, on a device not ready,
    // or without sub-folders), as its record held it or as it was last shown
    // or set: with nothing listed the layout cannot tell an open part from a
    // hidden list. A listing with sub-folders drops it.
    QHash<int, FolderPartLeft> FolderPartsKept;
    // The box whose filter is being set for the listing about to come,
    // which takes it: the filter's Change lists nothing meanwhile.
    int FilterPresetBoxx = 0;
    // 1 from a press on a folder box's splitter until the next release on
    // its tray; the grab offset is kept in DragDistY meanwhile.
    int SplitterDrag = 0;

    // Page order.
    int PageCursor = 1;
    int LastMenuPageCidx = 0;
    int WorkPageCidx = 0;
    double NextPageMenuTop = 0;
    // PageMenu width from the widest and second widest page names (twips).
    int PageNameMaxW = 0;
    int PageNameMaxW2 = 0;
    // The page-name field: 0 adds a page, else renames RenamePageCidx.
    int HoldFired = 0;
    int RenamePageCidx = 0;
    // The PageMenu shows a page's new name beside the MainPanel, popped by
    // the Enter that ended the heading editor: the next press elsewhere
    // closes it.
    bool PageMenuShowsRename = false;
    // The page whose heading is being dragged.
    int DragPageCidx = 0;
    // The ClickJob Timer4Bars runs; a press on a box's edge keeps its
    // mouse button here for the jump moves.
    int PendingClickJob = 0;

    // Mouse feedback shared by every clickable part.
    // Key of the control that got the last press (Name, then Index for an
    // array element); empty for none.
    QString MouseDownObject;
    bool MouseIsDown = false;
    double MouseDownX = 0, MouseDownY = 0;
    double GrabX = 0, GrabY = 0;
    double DragDistX = 0, DragDistY = 0;
    int SizerDragMode = 0;
    int HoverBidx = 0;
    QString RunOnce;
    // The pointer's entry (InputRouter::hoverEntries) at which RunOnce was
    // last stored or found again.
    std::uint64_t RunOnceEntry = 0;
    // The last press in a box's file or folder list.
    double ListDownX = 0;
    int ListDownY = 0;
    // Top and Left of the pressed look's parts before the press.
    double PressOldTops[4] = {};
    double PressOldLefts[4] = {};
    // The key last pressed while a button body had the focus.
    QString LastKey;
    // The button whose nickname refresh icon was shown last.
    int NickRefreshBidx = 0;

    // A button was filled with a window caption that differs from its full
    // name: the Running Programs boxes list afresh.
    bool ActiveIconsChanged = false;
    // The InfoBar has said that there is no window list here.
    bool WindowListMissingTold = false;

    // Launch bookkeeping: the page a program was started from.
    int LaunchedFromPage = 0;

    // The main window as the last run left it, from the settings file: its
    // state (normal or maximised) and the rectangle of its inside when it is
    // normal, in screen twips. The first layout applies it.
    struct WindowPlace {
        int state = 0;
        double left = 0, top = 0, width = 0, height = 0;
    };
    std::optional<WindowPlace> SavedWindowPlace;

    // The Button Section's width as it was put (by the user, a page shown or
    // a drag of the layout, or as the last run left it) and as the last fit
    // for the boxes left it: a larger window gives back what a smaller one
    // took.
    double ButtonSectionPut = 0, ButtonSectionFitted = 0;

    // Edge widths in pixels.
    int MPEdgeWidth = 12;
    int BoxEdgeWidth = 6;
    // 1 shows a box's parts while it is resized; taken from the
    // configuration screen's check box only when the screen is left.
    int ReDrawBoxx = 0;

    // Buttons pushed down to make room for the text of a Text Block above
    // them at its width: the Top the push left each at and how far it went.
    // A button no longer at that Top was moved since, and was put where it is.
    struct PushedForText {
        double top = 0, by = 0;
    };
    std::map<int, PushedForText> RoomForText; // by bidx

    // Chains kept in form strings.
    QString ButtonMoveList;
    QString AListStored;
    QString AListURL;
    QString AListActive;

    // What the trays need so that every button fits: content heights (bottom
    // of the lowest button) and text widths, raised member by member.
    double ActiveStackH = 0, StoredStackH = 0;
    std::map<int, double> PageStackH; // by page
    double ActiveMaxW = 0, StoredMaxW = 0, MainMaxW = 0;
    std::map<int, double> CompMaxW;     // by page
    std::map<int, double> BoxxAreaMaxW; // by page: the largest Left + Width of its boxes
    // Slot width of the Button Strip spaced last.
    double EqualSpacing = 0;

    // Clipboard Caddie and copy state.
    QString Clippy;
    QString clippyHTML;
    // The clipboard text (its first 512 characters) for which the text target
    // last searched a file listing.
    QString LastTargetText;
    bool UserAborted = false;
};

} // namespace core
