// The Running Programs box's title as the user reads it (RunningTitle.h),
// measured in the faces this desktop has, whichever way the title came to
// be set.
#include "RunningTitle.h"

#include "lifecycle/DataFixture.h"

#include "forms/InputSim.h"
#include "forms/KeyCodes.h"
#include "forms/ListView.h"
#include "support/PageInput.h"
#include "support/RealFacesRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A window whose caption the filters below are the beginnings of, short
// enough for the filter field to take whole.
const QString Report = QStringLiteral("Quarterly report of the planning committee");

struct TitleRun : RealFacesRun {
    forms::InputSim input{app};
    PageInput pages{input, form};

    explicit TitleRun(const std::function<void(core::TestPlatform&)>& before = {}) : RealFacesRun({1024, 768}, before)
    {
        form.Show();
    }

    int boxOf(const QString& root) const { return BoxWithRoot(form, root); }
    void tick() { services.clock.advance(300); }
    void expectFitted(int lidx, const std::string& when) { ExpectRunningTitleFitted(form, measurer, lidx, when); }
    void switchLook(int lidx, int other) { SwitchTitleLook(input, form, lidx, other); }

    // Typed into the box's filter over what it held.
    void typeFilter(int lidx, const QString& text)
    {
        forms::TextBox& filter = form.Filter[lidx];
        input.click(filter);
        input.key(filter, forms::vbKeyA, forms::vbCtrlMask);
        input.typeText(filter, text);
        ASSERT_EQ(filter.Text().toStdString(), text.toStdString());
    }

    // The longest beginning of the report's caption whose title, with one
    // window listed, fits the label only when not bold.
    QString filterFittingOnlyWhenNotBold(int lidx) const
    {
        const forms::Label& title = form.BoxxTitleText[lidx];
        const double room = title.pixelRect().width();
        QString found;
        for (qsizetype n = 1; n <= Report.size(); ++n) {
            const QString all = WholeRunningTitle(1, Report.left(n));
            if (DrawnWidth(measurer, title, all, false) + TitleSpare > room)
                break;
            // A blank at the end would not be kept by the boxes file.
            if (DrawnWidth(measurer, title, all, true) > room && !Report.at(n - 1).isSpace())
                found = Report.left(n);
        }
        return found;
    }
};

// A first start and restarts with a program running, then programs opening
// and closing while the box is the current one and while another box is, a
// page turn, and filters that make the title longer than the box holds in
// one look or in both: after each, and after the box is made current or
// another box is, the title is whole where it fits and cut where it does
// not.
TEST(RunningProgramsTitle, IsWholeWhereItFitsAndCutWhereNotHoweverItIsSet)
{
    enum class Start { First, Again, AgainWithALongFilter };
    for (const Start start : {Start::First, Start::Again, Start::AgainWithALongFilter}) {
        const char* starts[] = {"a first start", "a restart",
                                "a restart with a filter the title fits only when not bold"};
        SCOPED_TRACE(starts[int(start)]);
        const DataFolder folder;
        QString between;
        if (start != Start::First) {
            TitleRun first([](core::TestPlatform& os) { os.windows.open(101, Report); });
            const int lidx = first.boxOf(QStringLiteral("Running Programs"));
            between = first.filterFittingOnlyWhenNotBold(lidx);
            if (start == Start::AgainWithALongFilter)
                first.typeFilter(lidx, between);
            first.form.Unload();
        }
        TitleRun run([](core::TestPlatform& os) { os.windows.open(101, Report); });
        const int lidx = run.boxOf(QStringLiteral("Running Programs"));
        const int other = run.boxOf(QStringLiteral("Fancy Buttons"));
        ASSERT_NE(lidx, 0);
        ASSERT_NE(other, 0);
        ASSERT_EQ(run.form.FolderList[lidx].ListItems().Count(), 1);
        between = run.filterFittingOnlyWhenNotBold(lidx);
        // Liberation Sans, as the program draws it, is wider bold.
        ASSERT_FALSE(between.isEmpty()) << "no filter whose title fits only when not bold: bold is as narrow here";
        ASSERT_EQ(run.form.Filter[lidx].Text().toStdString(),
                  (start == Start::AgainWithALongFilter ? between : QStringLiteral("Show All Programs")).toStdString());

        const auto opens = [&](platform::WindowId id) {
            return [&run, id] {
                run.os.windows.open(id, Report);
                run.tick();
            };
        };
        const auto closes = [&](platform::WindowId id) {
            return [&run, id] {
                run.os.windows.close(id);
                run.tick();
            };
        };
        enum class Look { AsLeft, Current, NotCurrent };
        const struct {
            std::string what;
            Look look;
            std::function<void()> step;
        } steps[] = {
            {"the start", Look::AsLeft, [] {}},
            {"a program opening", Look::Current, opens(102)},
            {"a program closing", Look::NotCurrent, closes(102)},
            {"a program opening", Look::NotCurrent, opens(103)},
            {"a program closing", Look::Current, closes(103)},
            {"a page turned to and back", Look::AsLeft,
             [&] {
                 run.pages.addPage(QStringLiteral("Second"));
                 run.pages.turnTo(1);
             }},
            {"a filter the title fits only when not bold", Look::AsLeft, [&] { run.typeFilter(lidx, between); }},
            {"a program opening under that filter", Look::NotCurrent, opens(104)},
            {"a program closing under that filter", Look::Current, closes(104)},
            {"a filter too long for the box", Look::AsLeft, [&] { run.typeFilter(lidx, Report); }},
            {"the filter that shows all programs", Look::AsLeft,
             [&] { run.typeFilter(lidx, QStringLiteral("Show All Programs")); }},
        };
        for (const auto& s : steps) {
            const std::string what = s.what + (s.look == Look::Current      ? " while the box is the current one"
                                               : s.look == Look::NotCurrent ? " while another box is the current one"
                                                                            : "");
            if (s.look != Look::AsLeft && run.form.BoxxTitleText[lidx].font().Bold != (s.look == Look::Current))
                run.switchLook(lidx, other);
            s.step();
            run.expectFitted(lidx, what);
            run.switchLook(lidx, other);
            run.expectFitted(lidx, what + ", then the other look");
        }
    }
}

} // namespace
