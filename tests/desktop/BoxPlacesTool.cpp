// For the desktop test of handling boxes. "list DIR" prints each box of the
// boxes file in the data folder DIR: its index, root and geometry in twips.
// "places WIDTH HEIGHT" starts the program on the data folder of
// XDG_DATA_HOME, headless, with a main window of that client size in pixels,
// and prints for each box of the page shown where a user points at it, in
// the window's client pixels: the middle of its title bar, the right end of
// its title bar and its bottom-left corner on its left edge. It ends without saving.
// "spot WIDTH HEIGHT" prints, the same way, a point of the bare Box Section
// near its top right corner, right of the boxes of the page shown there,
// or nothing when they fill it. "divider WIDTH HEIGHT" prints a point of the divider
// between the Button Section and the Box Section, "edge WIDTH HEIGHT" one of
// the MainPanel's edge and "back WIDTH HEIGHT" one of the page's background
// above the Box Section, where its double click expands the Box Section.
// "sight WIDTH HEIGHT"
// prints for each box of the page shown its index, its left and right and
// the MainPanel's left, in client pixels. "bottoms WIDTH HEIGHT" prints for
// each box of the page shown its index, a point of its bottom edge in client
// pixels and the height of the Box Section in sight, in twips.

#include "ToolSupport.h"
#include "core/BaseForm.h"
#include "core/DataRecords.h"
#include "core/PageLookup.h"
#include "core/RecordFile.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"
#include "lifecycle/Timers.h"

#include <QApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

int List(const QString& dir)
{
    const auto reader = core::RecordReader::open(dir + QStringLiteral("/_PMboxes.dat"), core::BoxxRecordLength);
    if (!reader)
        return 1;
    QTextStream out(stdout);
    for (qsizetype n = 1; n <= reader->recordCount(); ++n) {
        const core::BoxxRecord box = core::DecodeBoxxRecord(reader->record(n));
        out << box.index << " \"" << box.root << "\" " << box.left << ' ' << box.top << ' ' << box.width << ' '
            << box.height << '\n';
    }
    return 0;
}

QString Pixels(forms::Control& control, QPointF at)
{
    const QPointF p = forms::InputSim::formPixels(control, at);
    return QStringLiteral("%1 %2").arg(qRound(p.x())).arg(qRound(p.y()));
}

std::vector<int> BoxesShown(core::BaseForm& form)
{
    std::vector<int> boxes;
    for (const QString& item : core::ChainItems(form.BoxxArea[core::GetCurrentPage(form)].Tag))
        boxes.push_back(QString(item).remove(u'a').toInt());
    return boxes;
}

void Places(core::BaseForm& form, QTextStream& out)
{
    for (const int i : BoxesShown(form)) {
        forms::PictureBox& title = form.BoxxTitleTray[i];
        forms::PictureBox& box = form.Boxx[i];
        const double px = forms::TwipsPerPixel;
        out << i << ' ' << Pixels(title, {title.Width() / 2, title.Height() / 2}) << ' '
            << Pixels(title, {title.Width() - 6 * px, title.Height() / 2}) << ' '
            << Pixels(box, {3 * px, box.ScaleHeight() - 15 * px}) << '\n';
    }
}

void Spot(core::BaseForm& form, QTextStream& out)
{
    forms::PictureBox& area = form.BoxxArea[core::GetCurrentPage(form)];
    const double px = forms::TwipsPerPixel, top = 40 * px;
    double right = 0;
    for (const int i : BoxesShown(form)) {
        const forms::PictureBox& box = form.Boxx[i];
        if (box.Top() <= top && top <= box.Top() + box.Height())
            right = std::max(right, box.Left() + box.Width());
    }
    if (right + 10 * px >= area.Width() - 10 * px)
        return;
    out << Pixels(area, QPointF(area.Width() - 10 * px, top)) << '\n';
}

void Divider(core::BaseForm& form, QTextStream& out) { out << Pixels(form.viewer, QPointF(90, 3000)) << '\n'; }

void Edge(core::BaseForm& form, QTextStream& out)
{
    out << Pixels(form.MPedge[1], QPointF(4 * forms::TwipsPerPixel, 3000)) << '\n';
}

void Back(core::BaseForm& form, QTextStream& out)
{
    const double px = forms::TwipsPerPixel;
    out << Pixels(form.PageBack,
                  QPointF(form.viewer.Left() + 200 * px, form.viewer.Top() - form.PageBack.Top() - 4 * px))
        << '\n';
}

void Sight(core::BaseForm& form, QTextStream& out)
{
    forms::PictureBox& area = form.BoxxArea[core::GetCurrentPage(form)];
    const auto x = [](forms::Control& in, double at) { return Pixels(in, QPointF(at, 0)).section(u' ', 0, 0); };
    for (const int i : BoxesShown(form)) {
        const forms::PictureBox& box = form.Boxx[i];
        out << i << ' ' << x(area, box.Left()) << ' ' << x(area, box.Left() + box.Width()) << ' '
            << x(form.MainPanel, 0) << '\n';
    }
}

void Bottoms(core::BaseForm& form, QTextStream& out)
{
    for (const int i : BoxesShown(form)) {
        forms::PictureBox& box = form.Boxx[i];
        out << i << ' ' << Pixels(box, {box.ScaleWidth() / 2, box.ScaleHeight() - 3 * forms::TwipsPerPixel}) << ' '
            << form.viewer.Height() << '\n';
    }
}

// The program shown at a client size, what one of the above prints.
int Print(int width, int height, void (*print)(core::BaseForm&, QTextStream&))
{
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    form.Move(form.Left(), form.Top(), forms::pixelsToTwips(width), forms::pixelsToTwips(height));
    form.Show();
    lifecycle::TimerAA_Timer(form);
    QTextStream out(stdout);
    print(form, out);
    out.flush();
    std::_Exit(0);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == u"list")
        return List(args[2]);
    if (args.size() == 4 && args[1] == u"places")
        return Print(args[2].toInt(), args[3].toInt(), Places);
    if (args.size() == 4 && args[1] == u"spot")
        return Print(args[2].toInt(), args[3].toInt(), Spot);
    if (args.size() == 4 && args[1] == u"divider")
        return Print(args[2].toInt(), args[3].toInt(), Divider);
    if (args.size() == 4 && args[1] == u"edge")
        return Print(args[2].toInt(), args[3].toInt(), Edge);
    if (args.size() == 4 && args[1] == u"back")
        return Print(args[2].toInt(), args[3].toInt(), Back);
    if (args.size() == 4 && args[1] == u"sight")
        return Print(args[2].toInt(), args[3].toInt(), Sight);
    if (args.size() == 4 && args[1] == u"bottoms")
        return Print(args[2].toInt(), args[3].toInt(), Bottoms);
    return 2;
}
