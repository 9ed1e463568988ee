/*
 * Turns the number of a help link into the text that the help box shows. A release on a link sends
 * its index through ShowHelpTopic, which puts the returned text into the box's label and then fits
 * the box to the label's height, so a longer text needs no change elsewhere. Nothing is kept
 * between calls. The case numbers are the tie to the InfoLink array: renumber a case and its text
 * opens under another link.
 */
#include "ConfigScreen.h"

namespace config {

// The glossary: one text per link of the information picture, "\n" where
// the label breaks the line; a topic without a text shows its number.
QString GetHelpTopicText(int topic)
{
    // Neighbouring literals are joined with nothing between them, so the space between two words
    // has to stand inside the quotes at the break. In topic 1 the piece ending in "bookmarks " has
    // it; without it the box would read "bookmarksand running applications".
    switch (topic) {
    case 0:
        // The newline ends the saying, and twenty spaces push its source to the right on the
        // second line. The spaces come from a QString constructor, so this text is put together at
        // run time, unlike the single literals below.
        return QStringLiteral("\"The first to cross the river chooses where the bridge will stand.\"\n") +
               QString(20, u' ') + QStringLiteral("Ferrymen's saying");
    case 1:
        // A paragraph without "\n": where the source breaks its lines has no effect on the box.
        // The label measures the text at the width ShowHelpTopic gave it, the box's width less 30
        // pixels.
        return QStringLiteral(
            "Pendrowmack is a new streamlined application that can be used to effectively organize files, bookmarks "
            "and running applications.  It provides the functions of a task manager, a file manager, a bookmark "
            "manager and a program launcher all in one standalone program.  It can be thought of as an alternative "
            "to the file manager, the desktop's application menu, web browser bookmarks, the desktop's task bar, "
            "task manager and the desktop.");
    case 2:
        // The doubled "&&" shows as one "&", and CopyText reduces it to one before the text goes
        // to the clipboard. The word "below" holds because SizeHelpBox puts the row of links 10
        // pixels under the text.
        return QStringLiteral(
            "Click 'Find More Info Online' below for the latest information on Known Issues && Limitations.");
    case 3:
        // Each "\n\n" ends a paragraph and leaves an empty line, so the two here make three
        // paragraphs. Copied text keeps them, as CopyText replaces only ampersands.
        return QStringLiteral("The TaskBook is a collection of desktop-like pages that can be used to store browsible "
                              "file and task management boxes along with one click buttons.\n\n"
                              "The Button Section of a TaskBook page is a convenient space to drop a handful of active "
                              "and stored items that are frequently used together. Buttons stored in a TaskBook page "
                              "are larger than those stored in the MainPanel.\n\n"
                              "The Box Section of a TaskBook page is where boxes can be created, used and stored.  "
                              "Boxes contain a list of OS items or actions.  Items dragged from boxes can be used to "
                              "create buttons in the Pendrowmack interface. The Box Section expands on demand as new "
                              "boxes are added.");
    case 4:
        // The HTML title mentioned here is what GetWebPageTitle reads for the nickname refresh.
        // When a page gives none, that function returns the address instead, a case this text
        // leaves out.
        return QStringLiteral(
            "TaskBook Buttons are larger than buttons displayed in the MainPanel. They also contain two separate "
            "names.  The topmost name is the Nickname, which is the name shown with Buttons in the MainPanel.  This "
            "defaults to the filename for file Stored Items, the HTML title for URL Stored Items and the application "
            "name for running program Active Items.  The NickName can be changed by holding down the mouse pointer on "
            "the NickName for few moments.\n\n"
            "Below the NickName, is the FullName.  For files, this contains the complete path and filename.  For "
            "URLs, it contains the complete URL address.  For Active Items, it contains the current name for the "
            "running application.  The FullName cannot be edited.");
    case 5:
        return QStringLiteral(
            "The MainPanel is split into two sections.  The top section contains buttons for all currently active "
            "programs. They are always presented as a vertically stacked group of buttons that include an icon, the "
            "running application's name and a small image showing the running application's window location. The "
            "bottom section of the MainPanel provides a storage location for the buttons of frequently used "
            "applications, files and URLs.");
    case 6:
        return QStringLiteral("Buttons are the key component of the Pendrowmack interface as they provide one click "
                              "access to files, applications, URLs and running applications. Buttons can be easily "
                              "created by dragging icons from the desktop or the file manager or from a Pendrowmack "
                              "box.");
    case 7:
        return QStringLiteral(
            "The BoxTop appears on a box when the box is made the current box by clicking on it. Clicking on any of "
            "the boxtop sections allows the box to be dragged to a new location in the Box Section. If a BoxTop "
            "button is pressed and released without moving the mouse, the chosen action will take place.");
    case 8:
        return QStringLiteral(
            "Click on the PageMenu Bar to reveal the PageMenu that can be used to add, select, reorder or remove Task "
            "Pages. Clicking on the PageMenu Bar with the secondary mouse button will launch an Action Box for the "
            "current Page.\n\n"
            "The PageMenu can also be accessed by clicking the Page divider within a Page, the left edge of the "
            "MainPanel, the horizontal divider in the MainPanel or the ClipBoardCaddie/PanelSizer with the secondary "
            "mouse button.");
    case 9:
        return QStringLiteral(
            "Click the tray and the desktop's trash is opened. Drop a file from a Box and a prompt is presented "
            "requesting confirmation to delete the file(the file will actualy be moved to the trash). Drop a Stored "
            "Item Button in the tray and it is removed without the option to restore it(the source file for the "
            "button is untouched). Drop an Active Item Button from the MainPanel ActiveStack into the tray and the "
            "associated application is deactivated(closed). Drop a Boxx in the tray and it is removed without the "
            "option to restore it.");
    case 10:
        return QStringLiteral("Click the tray and the printer settings are opened. Drop a file from a Box and the "
                              "file is sent to the default printer.");
    case 11:
        // The number five counts the list after the colon: above, below, left, right and the same
        // place. A change to the list has to change the number too.
        return QStringLiteral(
            "The NewBox Button is used to create a new box in the Box Section of a page.  The button's unique design "
            "allows a new box to be located in any of five locations: Above the existing box, below the existing box, "
            "to the left of the existing box, to the right of the existing box or in the same location as the "
            "existing box.  The NewBox Button also includes the ability to clone an existing box.  This capability is "
            "only available for certain boxes.  Toggle between new and cloning modes by pressing any area of the "
            "NewBoxx Button with the secondary mouse button.");
    case 12:
        return QStringLiteral(
            "The Clipboard Caddie can be used to create a button or box in the Pendrowmack interface using only text "
            "copied into the clipboard. Depending on the type of text copied, either a Stored Item button, a Text "
            "Block button or a Stored Item box will be created when the Clipboard Caddie button is pressed. To see "
            "how it works, copy or cut the text for an item's path (file path or URL) into the clipboard, then click "
            "the Clipboard Caddie icon that appears when you move the mouse pointer over a TaskBook page or the "
            "MainPanel.");
    case 13:
        // The figure 3 counts the names that end this text, so the two change together. Single
        // quotes need no escape inside a literal; the double quotes of topic 0 do.
        return QStringLiteral(
            "Grouper Buttons provide a way to visually group buttons.  Clicking on a grouper button presses all the "
            "non-grouper buttons below until another grouper button is reached.  Currently, there are 3 different "
            "Grouper Buttons available under the 'Special Folders' > 'Fancy Buttons' folder: 'Editable TitleBar ', "
            "'Separator Line' and 'Spacer'.");
    case 14:
        // 'Special Folders' and 'Fancy Buttons' are named in topic 13 as well, so renaming either
        // folder means changing both texts.
        return QStringLiteral(
            "This panel is used to show the available starting points for an item list Box.  Network storage is not "
            "listed here unless it is mounted.  'Special Folders' contains some of the folders that are common on "
            "the desktop and the 'Fancy Buttons' folder which is exclusive to Pendrowmack.");
    case 15:
        return QStringLiteral(
            "The TextTarget is a small tag that can appear next to the PageMenu button or in a stored item box to "
            "provide a specific function based on what text is in the clipboard. If the TextTarget appears next to "
            "the PageMenu button, clicking the TextTarget will cause a new Page to be creating using the clipboard as "
            "the Page name.  If the TextTarget appears in the folder or file listing of a Box, it indicates that the "
            "text in the clipboard has been detected in the listing and clicking the TextTarget will isolate and "
            "select that item.");
    case 16:
        return QStringLiteral(
            "Boxes are lightweight gadgets that provide a listing of stored items, active items or actions.  Boxes "
            "can be dragged to new locations within the Box Section or they can be cloned to a different page by "
            "dragging the Box over the PageMenu.\n\n"
            "Boxes can also be moved with the arrow keys. Pressing Shift, Ctrl or Alt increases the distance the Box "
            "moves, with Alt moving it a Box length.");
    // The numbers go from 16 to 18, so topic 17 falls to the default and its box reads "17".
    case 18:
        return QStringLiteral(
            "The InfoBar provides information based on the location of the mouse pointer and current action taking "
            "place.  Double clicking the InfoBar resizes the panel that the mouse pointer is below. Clicking the "
            "InfoBar with the secondary mouse button opens an Action Box for the panel the mouse pointer is below.\n\n"
            "The CommandLine ItemFind or CLIF is activated by clicking a ZipLine or the InfoBar. CLIF allows any "
            "button, page, or item displayed within Pendrowmack to be quickly accessed with only a few keystrokes.");
    // Returns a null QString, so a link with this index opens a box without text; left to the
    // default, the box would read "100".
    case 100:
        return {};
    // Any number without a case ends here, negative ones included, so each int gets an answer. A
    // link added with index 19 and no text would show "19" in its box.
    default:
        return QString::number(topic);
    }
}

} // namespace config
