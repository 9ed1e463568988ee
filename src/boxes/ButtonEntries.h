#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// Box list entries that stand for buttons, and the keys of list entries.
namespace boxes {

// True for the word of a Fancy Button kind.
bool IsFancyName(const QString& word);

// The key prefix of an entry: n in six characters for list modes 0, 2 and 7,
// "h" and n in five for mode 3, empty for other modes.
QString ItemKeyPrefix(int n, int mode);

// Adds the entry of button bidx to the box NewBoxxIdx: an active program to
// its folder list (the CLIF result box takes it in its file list), any other
// button to its file list, with the kind column in the CLIF result box.
// itemText is the button's item: its path, web address or Fancy kind word.
void AddButtToBoxxList(core::BaseForm& form, int bidx, const QString& itemText);

} // namespace boxes
