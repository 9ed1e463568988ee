#include "BoxxInputFixture.h"

#include "boxes/Boxes.h"
#include "boxes/ListIcons.h"
#include "core/BoxxModel.h"
#include "core/PageLookup.h"
#include "engine/Engine.h"

#include "forms/ImageList.h"
#include "forms/ListView.h"

namespace {

// Stored Action boxes opened by a secondary click on a stored button, and
// their entries clicked.
struct ButtonEntries : BoxxInputFixture {
    ButtonEntries() { form.BoxxArea[1].Move(3000, 0, 9000, 8000); }

    // The Stored Action box a secondary click on button bidx opens.
    int openFor(int bidx)
    {
        click(bidx, forms::vbRightButton);
        return form.MaxBoxxIdx;
    }

    // A click on entry n (from 1) of a list.
    void clickEntry(forms::ListView& list, int n)
    {
        const double y = (forms::ListView::BorderPixels + forms::ListView::HeaderPixels +
                          (n - 1) * forms::ListView::RowPixels + forms::ListView::RowPixels / 2) *
                         15.0;
        input.click(list, QPointF(300, y));
    }

    // The picture entry n (from 1) of a list shows, from its box's images.
    QImage pictureOf(const forms::ListView& list, int n)
    {
        const forms::ListImage& image =
            form.FileImages[list.Index()].ListImages().item(list.ListItems().item(n).SmallIcon().toInt());
        return image.Picture().convertToFormat(QImage::Format_ARGB32);
    }
    bool framed(int bidx) const
    {
        return form.butbord[1].Visible() && form.butbord[1].container() == form.ButtTray[bidx].container();
    }
};

TEST_F(ButtonEntries, AClickedEntryFramesItsButtonOnItsPage)
{
    os.files.addFile(QStringLiteral("/data/a.txt"));
    const int bidx = button(40, 0, QStringLiteral("/data/a.txt"), form.SidePanelTray[1]);
    const int lidx = openFor(bidx);
    ASSERT_EQ(core::BoxxKindOf(form, lidx), core::KindStoredAction);
    ASSERT_TRUE(form.SAB_Rem[lidx].Visible());
    EXPECT_EQ(form.SABTray[lidx].Tag, QStringLiteral("40")) << "the box remembers its button";
    engine::SetHoverBorderVis(form, false);

    clickEntry(form.FileList[lidx], 1);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Button found and highlighted."));
    EXPECT_TRUE(framed(bidx));
    EXPECT_EQ(core::GetCurrentPage(form), 1);

    // The button now lies on another page: the click turns to it.
    form.ButtTray[bidx].setContainer(form.SidePanelTray[2]);
    clickEntry(form.FileList[lidx], 1);
    EXPECT_EQ(core::GetCurrentPage(form), 2);
    EXPECT_TRUE(framed(bidx));
}

TEST_F(ButtonEntries, AnEntryWhoseButtonWentSaysSo)
{
    os.files.addFile(QStringLiteral("/data/a.txt"));
    const int lidx = openFor(button(40, 0, QStringLiteral("/data/a.txt"), form.SidePanelTray[1]));
    engine::RemoveButton(form, 40, 1, false);
    // The freed index is taken by an unrelated button.
    button(40, 0, QStringLiteral("/data/other.txt"), form.SidePanelTray[1]);
    engine::SetHoverBorderVis(form, true);

    clickEntry(form.FileList[lidx], 1);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Original button has been removed."));
    EXPECT_FALSE(form.butbord[1].Visible());
    EXPECT_TRUE(form.Timer4title.Enabled()) << "the message is held";
    EXPECT_TRUE(form.ButtTray.exists(40)) << "a click never removes a button";

    const struct {
        const char* tag;
        const char* message;
    } cases[] = {
        {"MP", "This action box was created from the ActiveStack Section of the MainPanel."},
        {"X", "This action box was created from an active item box."},
        {"", "All associated buttons have been removed."},
    };
    form.SAB_Rem[lidx].setVisible(false);
    for (const auto& c : cases) {
        form.CloseBoxx[lidx].Tag = QString::fromUtf8(c.tag);
        form.Timer4title.setEnabled(false);
        clickEntry(form.FileList[lidx], 1);
        EXPECT_EQ(form.InfoCaption.Caption(), QString::fromUtf8(c.message)) << c.tag;
    }
}

// Each entry shows its own picture: the item's icon, and a square of the
// desktop's colour for "(Add a New Page)".
TEST_F(ButtonEntries, EveryEntryShowsThePictureOfWhatItStandsFor)
{
    boxes::LoadBoxxImageLists(form);
    os.files.addFile(QStringLiteral("/data/a.txt"));
    const QColor desktop(58, 110, 165);
    const int file = button(40, 0, QStringLiteral("/data/a.txt"), form.SidePanelTray[1]);

    const forms::ListView& files = form.FileList[openFor(file)];
    ASSERT_EQ(files.ListItems().Count(), 1);
    EXPECT_EQ(pictureOf(files, 1),
              boxes::ListImageOf(boxes::GetIconAndDrawToPix(form, QStringLiteral("/data/a.txt"), 40))
                  .convertToFormat(QImage::Format_ARGB32));

    // "(Add a New Page)" in a list being filled.
    form.NewBoxxIdx = openFor(file);
    boxes::AddButtToBoxxList(form, boxes::NewPageEntry, QString());
    const forms::ListView& list = form.FileList[form.NewBoxxIdx];
    EXPECT_EQ(list.ListItems().item(2).Text(), QStringLiteral("(Add a New Page)"));
    EXPECT_EQ(pictureOf(list, 2).pixelColor(8, 8), desktop);
}

// A click on an entry whose file went drops the entry and keeps the button:
// the file may be gone only for a moment.
TEST_F(ButtonEntries, AClickDropsEntriesWhoseFileWentButNeverTheirButtons)
{
    os.files.addFile(QStringLiteral("/data/a.txt"));
    const int bidx = button(40, 0, QStringLiteral("/data/a.txt"), form.SidePanelTray[1]);
    const int lidx = openFor(bidx);
    os.files.items.remove(QStringLiteral("/data/a.txt"));

    clickEntry(form.FileList[lidx], 1);
    EXPECT_EQ(form.FileList[lidx].ListItems().Count(), 0);
    EXPECT_TRUE(form.ButtTray.exists(bidx));
}

} // namespace
