/*
 * Writes control properties only when they would change, moves controls between containers and
 * turns colour values into plain RGB. The geometry setters compare both sides after snapping to
 * pixels, so a difference that vanishes in the snapping causes no write. Moving a control builds
 * on the same setters and compares containers by name, with the index added for array elements.
 */
#include "core/ControlSetters.h"

namespace core {

namespace {

const QString kMainWindow = QStringLiteral("BaseForm");

bool OnMainWindow(const forms::Control& obj) { return obj.container() && obj.container()->Name() == kMainWindow; }

// Array elements are the same container by Name and Index, others by Name.
bool SameContainer(const forms::Control& a, const forms::Control& b)
{
    if (IfArrayObject(a) && IfArrayObject(b))
        return a.Name() == b.Name() && a.Index() == b.Index();
    return a.Name() == b.Name();
}

} // namespace

void SetObjectLeft(forms::Control& obj, double v)
{
    if (SnapToPixels(obj.Left()) != SnapToPixels(v))
        obj.setLeft(SnapToPixels(v));
}

void SetObjectTop(forms::Control& obj, double v)
{
    if (SnapToPixels(obj.Top()) != SnapToPixels(v))
        obj.setTop(SnapToPixels(v));
}

void SetObjectWidth(forms::Control& obj, double v)
{
    if (SnapToPixels(obj.Width()) != SnapToPixels(v))
        obj.setWidth(GetSafeValue(SnapToPixels(v), 0, 0));
}

void SetObjectHeight(forms::Control& obj, double v)
{
    if (SnapToPixels(obj.Height()) != SnapToPixels(v))
        obj.setHeight(GetSafeValue(SnapToPixels(v), 0, 0));
}

void SetObjectVis(forms::Control& obj, bool b)
{
    if (obj.Visible() != b)
        obj.setVisible(b);
}

void SetObjectEnabled(forms::Control& obj, bool b)
{
    if (obj.Enabled() != b)
        obj.setEnabled(b);
}

void SetTimerAAEnabled(forms::Timer& TimerAA, bool enabled)
{
    if (TimerAA.Enabled() != enabled)
        TimerAA.setEnabled(enabled);
}

void SetPointer(forms::Control& form, int ptype)
{
    if (form.MousePointer != ptype)
        form.MousePointer = ptype;
}

bool IfArrayObject(const forms::Object& dObject) { return dObject.array() != nullptr; }

void PutInContainer(forms::Control& obj, forms::Container& target, int& HoverBidx)
{
    const forms::Container* current = obj.container();
    // The main window is matched by its name alone; a control on it stays put only when the target
    // is that window too.
    if (OnMainWindow(obj)) {
        if (target.Name() == kMainWindow)
            return;
    } else if (current && SameContainer(*current, target)) {
        return;
    }
    // Hiding comes before the move, so that the control does not show in the new container at
    // coordinates meant for the old one.
    SetObjectVis(obj, false);
    obj.setContainer(target);
    obj.ZOrder(0);
    HoverBidx = 0;
}

qint32 TranslateColor(forms::OleColor color)
{
    // The top byte tells the kind of colour. For 0x00 and 0x02 the low three bytes already are the
    // result: 0x02336699 gives 0x00336699.
    const quint32 kind = color >> 24;
    if (kind == 0x00 || kind == 0x02)
        return qint32(color & 0xFFFFFFu);
    if (kind == 0x80 && (color & 0xFFFFFFu) <= forms::vbInfoBackground)
        return qint32(forms::fromQColor(forms::toQColor(color)));
    return -1;
}

} // namespace core
