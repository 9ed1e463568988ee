#include "FirstStartFixture.h"

#include "core/ButtonModel.h"
#include "core/TagChain.h"
#include "window/Window.h"

#include <map>
#include <set>
#include <vector>

namespace {

// The sample page after a first start, its buttons stacked low by the page's
// Available Actions: a group is still the buttons below its head on the page.
struct StackedGroups : FirstStart {
    // A screen tall enough for the whole sample page: stacked low, it rests
    // on the Button Section's bottom.
    StackedGroups() : FirstStart(QSize(1280, 1024))
    {
        form.Show();
        lifecycle::TimerAA_Timer(form);
    }

    // The page's buttons from the top down.
    std::vector<int> downThePage()
    {
        std::multimap<double, int> byTop;
        for (const QString& item : core::ChainItems(page().Tag))
            if (!core::IsPageMarkerButton(form, item.toInt()))
                byTop.emplace(form.ButtTray[item.toInt()].Top(), item.toInt());
        std::vector<int> out;
        for (const auto& [top, b] : byTop)
            out.push_back(b);
        return out;
    }
    // The group head nearest above button b.
    int headAbove(int b)
    {
        int head = 0;
        for (int i : downThePage()) {
            if (i == b)
                return head;
            if (core::IsGroupHeadButton(form, i))
                head = i;
        }
        return 0;
    }

    void stackLow()
    {
        input.click(form.InfoCaption, QPointF(form.viewer.Left() / 2, form.InfoCaption.Height() / 2),
                    forms::vbRightButton);
        services.clock.advance(200);
        const int lidx = form.NewBoxxIdx;
        ASSERT_TRUE(form.CompActionBoxx_StL.exists(lidx)) << "the page's Available Actions";
        input.press(form.CompActionBoxx_StL[lidx]);
        input.release(form.CompActionBoxx_StL[lidx]);
    }

    // Drags button b onto a ZipLine and reads the line's hint under the pointer.
    QString zipHint(int b, core::ZipLineForm& zip)
    {
        EXPECT_TRUE(zip.Visible());
        forms::Control& name = form.ButtNickname[b];
        const QPointF at(name.Width() / 2, name.Height() / 2);
        input.press(name, at);
        input.move(name, at + QPointF(300, 300));
        input.move(zip);
        input.release(zip);
        EXPECT_EQ(window::ZipLineButton(form, zip), b);
        input.move(zip);
        return form.InfoCaption.Caption();
    }

    // The entries of the boxes a secondary click on button b opens.
    QStringList listedBy(int b)
    {
        const auto before = form.Boxx.indices();
        const std::set<int> had(before.begin(), before.end());
        forms::PictureBox& tray = form.ButtTray[b];
        input.click(tray, QPointF(tray.Width() / 2, tray.Height() / 2), forms::vbRightButton);
        QStringList out;
        for (int lidx : form.Boxx.indices())
            if (!had.count(lidx) && form.FileList.exists(lidx))
                for (int i = 1; i <= form.FileList[lidx].ListItems().Count(); ++i)
                    out << form.FileList[lidx].ListItems().item(i).Text();
        for (int lidx : form.Boxx.indices())
            if (!had.count(lidx))
                form.Boxx[lidx].setVisible(false);
        return out;
    }
};

// The first group head's ZipLine names its group, and a secondary click on
// the head of the web link's group lists the link, the same after "Stack Low"
// as before it.
TEST(StackedGroups, AGroupHeadReadsItsGroupDownThePageAfterStackLow)
{
    StackedGroups t;
    const std::vector<int> buttons = t.downThePage();
    ASSERT_FALSE(buttons.empty());
    const int first = buttons.front();
    ASSERT_TRUE(core::IsGroupHeadButton(t.form, first));
    int link = 0;
    for (int b : buttons)
        if (t.form.ButtFullname[b].Tag.startsWith(QStringLiteral("https://")))
            link = b;
    ASSERT_NE(link, 0) << "the sample web link";
    const int linkHead = t.headAbove(link);
    ASSERT_NE(linkHead, 0);

    const QString hint = t.zipHint(first, t.form.zipT);
    ASSERT_EQ(hint.count(QStringLiteral(", ")), 3) << "four names: " << hint.toStdString();
    const QStringList listed = t.listedBy(linkHead);
    ASSERT_TRUE(listed.contains(t.form.ButtNickname[link].Tag)) << listed.join(u'|').toStdString();

    t.stackLow();
    ASSERT_NE(t.form.ButtTray[first].Top(), 30) << "the page was stacked low";
    EXPECT_EQ(t.zipHint(first, t.form.zipB).toStdString(), hint.toStdString());
    EXPECT_EQ(t.listedBy(linkHead).join(u'|').toStdString(), listed.join(u'|').toStdString());
}

} // namespace
