#pragma once

#include "boxes/Boxes.h"

#include <QString>
#include <QVariant>

namespace core {
class BaseForm;
}

// The shared work of the list fillers.
namespace boxes {

// Widens ScratchK to the width of an entry text as the box lists measure it.
void WidenScratchK(core::BaseForm& form, const QString& text);
// The same for many entry texts at once, which measures only the widest.
void WidenScratchK(core::BaseForm& form, const QStringList& texts);
// Puts up box lidx's "Storage Device Not Ready" notice for five seconds,
// restarting the time of every notice still up.
void StartNotReadyNotice(core::BaseForm& form, int lidx);
// Adds an entry with the stored name fName as its text, key from the full
// path fFname, showing image smallIcon when it is set; inBidx 0 stands for
// lidx.
void GetFileInfoAndAddToListPlain(core::BaseForm& form, const QString& fFname, const QString& fName, int lidx,
                                  int inBidx, const QVariant& smallIcon = {});
// The width of a list's column that fills the list.
double FullColumnWidth(const forms::ListView& list);
// Sizes the first column to the widest entry added since ScratchK was reset.
void SizeListColumn(core::BaseForm& form, forms::ListView& list);
// The tick of a box's "Storage Device Not Ready" notice.
void TimerSF_Timer(core::BaseForm& form, int Index);

} // namespace boxes
