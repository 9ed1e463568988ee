#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Container;
class Control;
} // namespace forms

// What a button is and where it sits, its chain element, and the values of its
// save record. A button is one index bidx across ButtFamily; its class is the
// number in ButtTray(bidx).Tag, its kind the text in ButtIcon(bidx).Tag.
namespace core {

// Values of ButtClass.
inline constexpr int ClassStored = 0;
inline constexpr int ClassActive = 1;
inline constexpr int ClassFancy = 10;
inline constexpr int ClassBoxx = 15;
inline constexpr int ClassPage = 20;
inline constexpr int ClassBoxxClone = 25;

// Class predicates; false for an index without a frame.
bool IsStoredButton(const core::BaseForm& form, int bidx);
bool IsActiveButton(const core::BaseForm& form, int bidx);
bool IsNotActiveButton(const core::BaseForm& form, int bidx);
bool IsFancyButton(const core::BaseForm& form, int bidx);
bool IsBoxxButton(const core::BaseForm& form, int bidx);
bool IsPageButton(const core::BaseForm& form, int bidx);
bool IsBoxxCloneButton(const core::BaseForm& form, int bidx);

// Kind predicates; false for an index without an icon element.
bool IsPageMarkerButton(const core::BaseForm& form, int bidx);
bool IsButtStrip(const core::BaseForm& form, int bidx);
bool IsDateTimeButt(const core::BaseForm& form, int bidx);
bool IsGroupTitleButton(const core::BaseForm& form, int bidx);
bool IsSeparatorDotsButton(const core::BaseForm& form, int bidx);
bool IsTextBlockButton(const core::BaseForm& form, int bidx);
bool IsGrouperKind(const QString& word);
bool IsGrouperButton(const core::BaseForm& form, int bidx);
bool IsGroupHeadButton(const core::BaseForm& form, int bidx);
// A Button Strip or a group head: it stands for a group of buttons.
bool HeadsGroup(const core::BaseForm& form, int bidx);
bool IsURLButtDefaultIcon(const core::BaseForm& form, int bidx);
// Its kind is the placeholder page every web link shares; its full name is a
// web address, or any text another program dropped. It stands for no file.
bool IsWebLinkButton(const core::BaseForm& form, int bidx);
// A stored button an action box lists by its full name, with a web link's
// rows: a web link, or a button whose full name is a web address.
bool IsListedAsWebLink(const core::BaseForm& form, int bidx);

// A renamed button keeps the user's nickname; the mark is a non-empty
// nickname ToolTipText. An active button's mark counts only during start-up
// or while "Allow Active Button Nickname Rename" is checked.
bool IsRenamedActiveButton(const core::BaseForm& form, int bidx);
bool IsRenamedBoxxButton(const core::BaseForm& form, int bidx);
bool IsRenamedPageButton(const core::BaseForm& form, int bidx);
bool IsRenamedBoxxCloneButton(const core::BaseForm& form, int bidx);
bool IsRenamedPageOrBoxxButton(const core::BaseForm& form, int bidx);

// Container queries; the frame must exist.
bool IsInButtStrip(const core::BaseForm& form, int bidx);
// "SidePanelTray", "AllActiveTray" or "AllStoredTray": for a strip member the
// tray that holds its strip button.
QString GetButtonContainerName(const core::BaseForm& form, int bidx);
// The control's Name; for a ButtStrip the Name of the tray holding its button.
QString GetTrayNameOf(const core::BaseForm& form, const forms::Control& control);
// The tray a container belongs to: for a ButtStrip the tray that holds the
// strip's own button, else the container itself.
const forms::Container* GetHoldingTray(const core::BaseForm& form, const forms::Container& container);
bool IsInSidePanelTray(const core::BaseForm& form, int bidx);
bool IsOnSidePanelTray(const core::BaseForm& form, int bidx);
bool IsInAllActiveTray(const core::BaseForm& form, int bidx);
// The cidx of the page whose Button Section holds the button, directly or
// through its strip; 0 off the pages.
int GetButtonPageIndex(const core::BaseForm& form, int bidx);

// Chain writers: append without checking for an existing entry.
QString ChainElement(const core::BaseForm& form, int bidx);
void AddtoButtonChain(core::BaseForm& form, int bidx, const QString& note = {});
void AddtoButtonMoveList(core::BaseForm& form, int bidx);
void AddtoAList(const core::BaseForm& form, int bidx, QString& list);

// The text under which CLIF lists and matches the button; lidx plays no part.
QString GetButtonFindText(const core::BaseForm& form, int bidx, int lidx = 0);

// The whole full name the full-name label keeps; empty without the label.
QString GetButtonFullname(const core::BaseForm& form, int bidx);

// The fields of a button's save record.
QString GetButtonNick(const core::BaseForm& form, int bidx);
QString GetButtonSaveText(const core::BaseForm& form, int bidx);
QString GetButtonKind(const core::BaseForm& form, int bidx);
int GetButtonSaveType(const core::BaseForm& form, int bidx);
// Left in a strip, else Top as put (GetButtonPutTop), in whole twips; halves
// to even.
int GetButtonTop(const core::BaseForm& form, int bidx);
// The Top button bidx was put at: where it lies, less what a Text Block above
// it pushed it down by to show its text (RoomForText).
double GetButtonPutTop(const core::BaseForm& form, int bidx);
QString GetButtonPageName(const core::BaseForm& form, int bidx);
QString GetButtonContainerCode(const core::BaseForm& form, int bidx);
int GetButtonContainerIndex(const core::BaseForm& form, int bidx);

} // namespace core
