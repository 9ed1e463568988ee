#pragma once

#include "core/Geometry.h"

#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/Timer.h"
#include "forms/Units.h"

#include <QString>

// Layout passes repeat: these write a control property only when the value
// (geometry snapped to whole pixels first) really changes.
namespace core {

void SetObjectLeft(forms::Control& obj, double v);
void SetObjectTop(forms::Control& obj, double v);
// Never below 0.
void SetObjectWidth(forms::Control& obj, double v);
void SetObjectHeight(forms::Control& obj, double v);
void SetObjectVis(forms::Control& obj, bool b);
void SetObjectEnabled(forms::Control& obj, bool b);

template <class LineControl>
void SetLineY1(LineControl& line, double v)
{
    if (SnapToPixels(line.Y1()) != SnapToPixels(v))
        line.setY1(SnapToPixels(v));
}

template <class LineControl>
void SetLineY2(LineControl& line, double v)
{
    if (SnapToPixels(line.Y2()) != SnapToPixels(v))
        line.setY2(SnapToPixels(v));
}

template <class CaptionControl>
void SetCaptionIfChanged(CaptionControl& obj, const QString& s)
{
    if (obj.Caption() != s)
        obj.setCaption(s);
}

void SetTimerAAEnabled(forms::Timer& TimerAA, bool enabled);
void SetPointer(forms::Control& form, int ptype);

// An element of a control array (the main window is none).
bool IfArrayObject(const forms::Object& dObject);

// Moves obj into target, hidden and in front, unless it already sits there;
// a move clears HoverBidx. The caller shows obj again.
void PutInContainer(forms::Control& obj, forms::Container& target, int& HoverBidx);

// The RGB value (0x00BBGGRR) of a colour or system colour; -1 when it is none.
qint32 TranslateColor(forms::OleColor color);

} // namespace core
