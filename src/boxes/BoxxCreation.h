#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// Every box comes into being here: made new, or restored from a saved record.
namespace boxes {

// Makes a box of kind for root at the first free index, left in NewBoxxIdx,
// and makes it current; it stays hidden until the caller shows it. The four
// values come back snapped to whole pixels.
void CreateBoxx(core::BaseForm& form, double& Left, double& Top, double& Width, double& Height, int kind,
                const QString& root, bool init);
// A folder box for path at (x, y) in the Box Section, made current; nothing
// when the path does not exist.
void NewBoxxForPath(core::BaseForm& form, const QString& path, double x, double y);

// A box saved in the boxes file or a page file.
struct SavedBoxx {
    int lidx = 0;
    int cidx = 0;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    double OldTop = 0, OldHeight = 0;
    QString root;
    QString filter;
    int recordNumber = 0;
};
// Restores one saved box, inactive. A record whose index is in use, or is
// outside 1 to 32766, whose page is not loaded, or whose geometry is not
// finite, is refused with a message and restores nothing; false then.
bool LoadBoxx(core::BaseForm& form, const SavedBoxx& saved);

// Once at start-up: the action-box row trays load borderless.
void InitBoxxTemplates(core::BaseForm& form);

// The frame, then the parts of the kind.
void LoadBoxxControls(core::BaseForm& form, int lidx, int kind, const QString& root);
// The frame controls, in the current page's Box Section.
void LoadBoxxFrame(core::BaseForm& form, int lidx, const QString& root);
void LoadBoxxParts(core::BaseForm& form, int lidx, int kind);
// (Re)loads the box as a folder box, or as the Running Programs box.
void LoadStoredItemBoxx(core::BaseForm& form, int lidx);
void LoadActiveItemBoxx(core::BaseForm& form, int lidx);
void LoadBoxxListControls(core::BaseForm& form, int lidx);
void LoadBoxxGauge(core::BaseForm& form, int lidx);
void LoadBoxxSplitter(core::BaseForm& form, int lidx);
void LoadFoldHistTray(core::BaseForm& form, int lidx);

} // namespace boxes
