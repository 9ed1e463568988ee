#include "buttons/PressFixture.h"

#include "boxes/Boxes.h"
#include "core/BoxxModel.h"

#include <QTemporaryDir>

namespace {

struct PageDragOver : PressFixture {
    PageDragOver() { form.Show(); }
};

// A box dragged over a page opens the PageMenu, so that it can be dropped on
// another page's entry; a dragged button only gets its hint there.
TEST_F(PageDragOver, ABoxOpensThePageMenuAButtonDoesNot)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    const QPointF over(300, 3000);
    const int b = button(10, 0, QStringLiteral("/x/a"), page, 300);
    input.press(face(b), facePoint(b));
    input.move(face(b), facePoint(b) + QPointF(0, 120));
    // The PageMenu's drop line goes once the drag is over a page.
    form.divider.setVisible(true);
    input.move(page, over);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Drop button to relocate."));
    EXPECT_FALSE(form.PageMenuTray_tray.Visible());
    EXPECT_FALSE(form.divider.Visible());
    form.ButtTray[b].Drag(forms::vbCancelDrag);
    input.release(page, over);

    QTemporaryDir folder;
    os.files.addFolder(folder.path());
    double l = 0, t = 0, w = 3000, h = 3000;
    boxes::CreateBoxx(form, l, t, w, h, core::KindFolder, folder.path(), true);
    form.Boxx[form.NewBoxxIdx].Drag(forms::vbBeginDrag);
    input.move(page, over);
    EXPECT_TRUE(form.PageMenuTray_tray.Visible());
    form.Boxx[form.NewBoxxIdx].Drag(forms::vbCancelDrag);
}

} // namespace
