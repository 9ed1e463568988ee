// The widest of many texts, as the shaper measures each one, in the faces
// the lists use; names chosen for their kerning pairs, repeated letters and
// characters outside ASCII.
#include "forms/WidestText.h"
#include "forms/Units.h"

#include <QFontMetricsF>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

TEST(WidestText, IsTheWidestShapedTextOfEveryPrefix)
{
    QStringList names = {QStringLiteral("AVAVAV.txt"),
                         QStringLiteral("Tokyo Wyoming.doc"),
                         QStringLiteral("11111.txt"),
                         QStringLiteral("document-000111.txt"),
                         QStringLiteral("office affluent.pdf"),
                         QStringLiteral("LT'V'A\"y\"."),
                         QStringLiteral("photo-000002.jpg"),
                         QStringLiteral("To.Ty,Yo;P."),
                         QStringLiteral("r.v,y.W.F,"),
                         QStringLiteral("Ωmega-übersicht"),
                         QStringLiteral("tab\tname"),
                         QStringLiteral("WWWW"),
                         QStringLiteral("iiiiiiiiiiiiiiiii"),
                         QStringLiteral("    spaced    "),
                         QStringLiteral("x"),
                         QStringLiteral("")};
    for (const forms::Font& face :
         {forms::Font{}, forms::Font{QStringLiteral("Arial"), 9},
          forms::Font{QStringLiteral("Times New Roman"), 10, true}, forms::Font{QStringLiteral("Courier New"), 9}}) {
        SCOPED_TRACE(face.Name.toStdString());
        const QFont font = face.qfont();
        const QFontMetricsF metrics(font);
        // Sorting by width makes the last name of any prefix its widest, so the expected value
        // needs no second search. The order depends on the font, so it is redone for each face.
        std::ranges::sort(names, {}, [&](const QString& n) { return metrics.horizontalAdvance(n); });
        // One object answers for all prefixes of a face, from the longest list down to the empty
        // one, so a width kept from a longer list would show up as too large for a shorter one.
        forms::WidestText widest(font);
        for (qsizetype k = names.size(); k >= 0; --k) {
            const QStringList prefix = names.first(k);
            SCOPED_TRACE(prefix.join(u'|').toStdString());
            // The widths must match exactly, not nearly. An empty list has no last name to
            // measure, so it is handled apart and must give 0.
            EXPECT_EQ(widest.of(prefix), k == 0 ? 0.0 : metrics.horizontalAdvance(prefix.last()));
        }
    }
}

} // namespace
