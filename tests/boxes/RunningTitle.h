#pragma once

#include "core/BaseForm.h"
#include "forms/Environment.h"
#include "forms/InputSim.h"
#include "forms/Label.h"
#include "forms/ListView.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

// The Running Programs box's title as the user reads it: whole where the
// whole title fits its label in the look it is shown in (bold while the box
// is the current one), cut with "..." where it does not, and never wider
// than the label.

// Pixels a whole title fits its label with: the cut may keep a pixel or
// two clear at its ends.
inline constexpr double TitleSpare = 4;

// The width in pixels of text drawn in the label's font, bold or not.
inline double DrawnWidth(const forms::TextMeasurer& measurer, const forms::Label& label, const QString& text, bool bold)
{
    forms::Font font = label.font();
    font.Bold = bold;
    return measurer.textSize(font.qfont(), text).width();
}

inline QString WholeRunningTitle(int count, const QString& filter)
{
    return QString::number(count) + QStringLiteral(" (") + filter + QStringLiteral(") Active Items Listed");
}

inline void ExpectRunningTitleFitted(const core::BaseForm& form, const forms::TextMeasurer& measurer, int lidx,
                                     const std::string& when)
{
    const forms::Label& title = form.BoxxTitleText[lidx];
    const bool bold = title.font().Bold;
    SCOPED_TRACE(when + (bold ? ", the current box" : ", not the current box"));
    const QString all = WholeRunningTitle(form.FolderList[lidx].ListItems().Count(), form.Filter[lidx].Text());
    const double room = title.pixelRect().width();
    const double wanted = DrawnWidth(measurer, title, all, bold);
    EXPECT_LE(DrawnWidth(measurer, title, title.Caption(), bold), room) << qPrintable(title.Caption());
    if (wanted + TitleSpare <= room) {
        EXPECT_EQ(title.Caption().toStdString(), all.toStdString()) << wanted << " of " << room << " pixels";
    } else if (wanted > room) {
        EXPECT_TRUE(title.Caption().contains(QStringLiteral("..."))) << qPrintable(title.Caption());
    }
}

// The box of the page shown with this root; 0 when there is none.
inline int BoxWithRoot(const core::BaseForm& form, const QString& root)
{
    for (int i : form.Boxx.indices())
        if (i > 0 && form.BoxxTitleText.exists(i) && form.BoxxTitleText[i].Tag == root)
            return i;
    return 0;
}

// A click on the title bar of box lidx, or of the other box while lidx is
// the current one: the box turns current or stops being so.
inline void SwitchTitleLook(forms::InputSim& input, core::BaseForm& form, int lidx, int other)
{
    input.click(form.BoxxTitleText[form.BoxxTitleText[lidx].font().Bold ? other : lidx]);
}
