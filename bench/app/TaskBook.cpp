/*
 * Generates the benchmarks' data folder, with the same layout for the same page count.
 * WriteTaskBook makes the folders and the small target files, then has the buttons and the boxes
 * gathered in memory as encoded records and writes each list to its data file. Gathering the
 * buttons also writes site icons to the cache, so the cache folder has to exist by then.
 */
#include "TaskBook.h"

#include "core/DataRecords.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

constexpr int ButtonsPerPage = 100;
constexpr int BoxesPerPage = 5;
constexpr int StoredButtons = 20;
// An even count, so n % Files is odd exactly when n is, and a button's extension agrees with the
// file written under that number.
constexpr int Files = 40;

// Records go out back to back in list order, with nothing added between them; a file already there
// is replaced.
void WriteRecords(const QString& path, const QList<core::RecordBuffer>& records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (const core::RecordBuffer& r : records)
        file.write(r.bytes());
}

// The site's icon as a fetch on an earlier run left it in the cache: starts
// of the program take no time on the web.
void WriteSiteIcon(const QString& dir, int bidx)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(QColor(40, 90, 160));
    // The format is named because QImage would otherwise choose it from the .ico suffix.
    if (!icon.save(dir + QStringLiteral("cache/_PMfav%1.ico").arg(bidx), "PNG"))
        qFatal("cannot write the icon of button %d", bidx);
}

// The number is padded with blanks to six characters: page 1 gives "    45,1", page 2 "   330,2".
QString PageKey(int page) { return QStringLiteral("%1,%2").arg(45 + (page - 1) * 285, 6).arg(page); }

QList<core::RecordBuffer> Buttons(const QString& dir, const QString& files, int pages)
{
    QList<core::RecordBuffer> out;
    int bidx = 0;
    // Numbers the buttons from 1 across all pages and returns the number, which a strip's members
    // and the site icons refer to.
    const auto add = [&out, &bidx](core::ButtRecord r) {
        r.index = ++bidx;
        out << core::EncodeButtRecord(r);
        return bidx;
    };
    for (int p = 1; p <= pages; ++p) {
        const QString name = QStringLiteral("Page %1").arg(p);
        core::ButtRecord onPage;
        onPage.pageName = name;
        onPage.containerCode = PageKey(p);
        onPage.containerIndex = p;
        core::ButtRecord marker = onPage;
        marker.kind = QStringLiteral("page");
        marker.position = -2580;
        add(marker);
        double top = 30;
        for (int n = 0; n < ButtonsPerPage; ++n) {
            core::ButtRecord r = onPage;
            r.position = top;
            r.cls = 10;
            switch (n % 10) {
            case 0:
                r.kind = QStringLiteral("Editable Group Title");
                r.nickname = QStringLiteral("Group %1 of page %2").arg(n / 10).arg(p);
                r.text = r.kind;
                break;
            case 1:
                r.kind = QStringLiteral("Separator Line");
                r.nickname = QStringLiteral("Separator Line(Grouper)");
                break;
            case 2:
            case 3:
                r.kind = QStringLiteral("Text Block");
                r.nickname = r.kind;
                r.text =
                    QStringLiteral("Notes for item %1: what to do next, whom to call and where the files are.").arg(n);
                break;
            case 4:
            case 5:
            case 6:
                r.cls = 0;
                // For n = 45 this is report-5.txt: 45 % 40 is 5, and 45 is odd.
                r.kind = files + QStringLiteral("report-%1.%2")
                                     .arg(n % Files)
                                     .arg(n % 2 ? QStringLiteral("txt") : QStringLiteral("pdf"));
                r.nickname = QStringLiteral("report-%1").arg(n % Files);
                r.text = r.kind;
                break;
            case 7:
                r.cls = 0;
                r.kind = dir + QStringLiteral("_PM.htm");
                r.nickname = QStringLiteral("Site %1").arg(n);
                r.text = QStringLiteral("https://www.example.com/%1/%2").arg(p).arg(n);
                break;
            case 8:
                r.cls = 20;
                // Each page leads to the next and the last one back to page 1; a single page leads
                // to itself.
                r.kind = QString::number(p % pages + 1);
                r.nickname = QStringLiteral("Page %1").arg(p % pages + 1);
                r.text = r.nickname;
                break;
            default:
                r.kind = QStringLiteral("Button Strip");
                r.nickname = r.kind;
                break;
            }
            const int added = add(r);
            if (n % 10 == 7)
                WriteSiteIcon(dir, added);
            top += r.kind == u"Button Strip" ? 990 : 630;
            if (r.kind != u"Button Strip")
                continue;
            // Its two members are buttons of the page as well.
            for (int m = 0; m < 2 && ++n < ButtonsPerPage; ++m) {
                // Members use up n, so a page keeps to 100 buttons besides its marker: the strip
                // at 9 takes 10 and 11, and the outer loop goes on at 12. The strip at 99 gets no
                // members.
                core::ButtRecord member;
                member.cls = 10;
                member.kind = QStringLiteral("Separator Dots");
                member.nickname = member.kind;
                member.containerCode = QStringLiteral("BS");
                // A member is tied to its strip by the strip's button number, not to the page, and
                // its position starts anew at 30 without moving the page's top.
                member.containerIndex = added;
                member.position = 30 + m * 900;
                add(member);
            }
        }
    }
    for (int s = 0; s < StoredButtons; ++s) {
        core::ButtRecord r;
        r.containerCode = QStringLiteral("AS");
        r.position = s * 480;
        r.cls = 0;
        // Odd numbers 1 to 39, which are the .txt files; more than 20 stored buttons would point
        // past the last file.
        r.kind = files + QStringLiteral("report-%1.txt").arg(2 * s + 1);
        r.nickname = QStringLiteral("report-%1").arg(2 * s + 1);
        r.text = r.kind;
        add(r);
    }
    return out;
}

QList<core::RecordBuffer> Boxes(const QString& files, int pages)
{
    QList<core::RecordBuffer> out;
    int lidx = 0;
    for (int p = 1; p <= pages; ++p)
        for (int b = 0; b < BoxesPerPage; ++b) {
            core::BoxxRecord r;
            r.index = ++lidx;
            r.page = p;
            // Boxes 1 to 3 list the files folder, and box 2 shows it through a filter.
            r.root = b == 0 ? QStringLiteral("Running Programs") : b == 4 ? QStringLiteral("Empty Box") : files;
            r.left = float(b % 2 * 4200);
            // Whole-number division makes rows of two: box 3 lands at left 4200, top 3300, and box
            // 4 starts a third row.
            r.top = float(b / 2 * 3300);
            r.width = 4000;
            r.height = 3200;
            r.filter = b == 2 ? QStringLiteral("*.txt") : QString();
            out << core::EncodeBoxxRecord(r);
        }
    return out;
}

} // namespace

void WriteTaskBook(const QString& home, int pages)
{
    const QString dir = home + QStringLiteral("/Pendrowmack/");
    const QString files = home + QStringLiteral("/Documents/");
    // Also creates the data folder above the cache.
    QDir().mkpath(dir + QStringLiteral("cache"));
    QDir().mkpath(files);
    for (int f = 0; f < Files; ++f) {
        QFile file(files +
                   QStringLiteral("report-%1.%2").arg(f).arg(f % 2 ? QStringLiteral("txt") : QStringLiteral("pdf")));
        file.open(QIODevice::WriteOnly);
        file.write("x");
    }
    WriteRecords(dir + QStringLiteral("_PMbuttons.dat"), Buttons(dir, files, pages));
    WriteRecords(dir + QStringLiteral("_PMboxes.dat"), Boxes(files, pages));
}
