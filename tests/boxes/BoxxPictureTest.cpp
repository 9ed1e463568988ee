/*
 * Paints two whole pages of boxes into an image and checks a few pixels, next to the entry counts
 * and the fitted height. Each test colours the window, gives the viewer and the Box Section the
 * same origin and size, creates three boxes side by side from a table, then shows the form and
 * takes a snapshot. As both areas start at 0, 0, a box's twips convert straight to image pixels.
 * The pictures are also saved in the temp folder.
 */
#include "BoxxFixture.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxCreation.h"
#include "core/BoxxModel.h"

#include "window/Window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace boxes;

TEST_F(BoxxFixture, APageWithAFolderBoxARunningProgramsBoxAndAFancyButtonsBox)
{
    QTemporaryDir dir;
    for (const char* folder : {"Invoices", "Letters", "Photos"})
        QDir(dir.path()).mkpath(QString::fromLatin1(folder));
    for (const char* name : {"budget.ods", "notes.txt", "plan.pdf"}) {
        // The file closes when it leaves scope at the end of each pass, so its 1500 bytes are
        // written out before the tree is handed over below.
        QFile file(dir.filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(1500, 'x'));
    }
    os.files.addRealTree(dir.path());
    os.windows.open(101, QStringLiteral("Inbox - Mail"));
    os.windows.open(102, QStringLiteral("Terminal"));
    os.windows.open(103, QStringLiteral("Report.odt - Writer"));

    window::SetColors(form);
    form.Move(0, 0, 13000, 7000);
    form.viewer.Move(0, 0, 13000, 7000);
    // The MainPanel at the window's right edge, beyond the Box Section.
    form.MainPanel.setLeft(13000);
    form.viewer.setVisible(true);
    form.BoxxArea[1].Move(0, 0, 13000, 7000);
    // The pixel checks at the end compare with this same colour, so the two must change together.
    form.BoxxArea[1].setBackColor(forms::RGB(58, 110, 165));

    const struct {
        double left;
        int kind;
        QString root;
    } boxes[] = {
        {150, core::KindFolder, dir.path()},
        {4500, core::KindRunning, QStringLiteral("Running Programs")},
        {8700, core::KindFolder, QStringLiteral("Fancy Buttons")},
    };
    for (const auto& b : boxes) {
        // CreateBoxx writes the placed values back into these arguments, so each pass needs fresh
        // variables instead of the table's constants.
        double l = b.left, t = 150, w = 4100, h = 6000;
        CreateBoxx(form, l, t, w, h, b.kind, b.root, true);
        SetCurrentBoxx(form, form.NewBoxxIdx);
    }
    EXPECT_EQ(form.FolderList[1].ListItems().Count(), 3);
    EXPECT_EQ(form.FileList[1].ListItems().Count(), 3);
    // The three windows opened above are the entries here: a running box lists them in its
    // FolderList, where a folder box has its sub-folders.
    EXPECT_EQ(form.FolderList[2].ListItems().Count(), 3);
    EXPECT_EQ(form.FolderList[3].ListItems().Count(), 8);

    form.Show();
    const QImage shot = form.snapshot();
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("pm_boxes_page.png"))));
    // Inside the box edge the tray, not the page colour, shows.
    EXPECT_NE(shot.pixelColor(30, 200), QColor(58, 110, 165));
    // At 15 twips a pixel, 295 is 4425: past the first box, which ends near 150 + 4100 = 4250, and
    // short of the second at 4500.
    EXPECT_EQ(shot.pixelColor(295, 200), QColor(58, 110, 165));
}

TEST_F(BoxxFixture, AStoredActionBoxAPageActionBoxAndABoxSectionActionBox)
{
    window::SetColors(form);
    InitBoxxTemplates(form);
    form.Move(0, 0, 13000, 7500);
    form.viewer.Move(0, 0, 13000, 7500);
    // The MainPanel at the window's right edge, beyond the Box Section.
    form.MainPanel.setLeft(13000);
    form.viewer.setVisible(true);
    form.BoxxArea[1].Move(0, 0, 13000, 7500);
    form.BoxxArea[1].setBackColor(forms::RGB(58, 110, 165));

    const struct {
        double left;
        int kind;
        QString root;
    } boxes[] = {
        {150, core::KindStoredAction, QStringLiteral("Stored Action")},
        {4500, core::KindPageAction, QStringLiteral("COMPARTMENT ACTION")},
        {8700, core::KindBoxxAreaAction, QStringLiteral("BOXXAREA ACTION")},
    };
    for (const auto& b : boxes) {
        double l = b.left, t = 150, w = 4100, h = 7000;
        CreateBoxx(form, l, t, w, h, b.kind, b.root, true);
        DrawBoxx(form, form.NewBoxxIdx, b.kind, true);
        SetCurrentBoxx(form, form.NewBoxxIdx);
    }
    // Fitted to its rows: the Stored Action box ends under its check box.
    EXPECT_LT(form.Boxx[1].Height(), 7000);

    form.Show();
    const QImage shot = form.snapshot();
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("pm_action_boxes.png"))));
    // Each box is drawn where it stands; the page shows between them and
    // below the fitted Stored Action box.
    const QColor page(58, 110, 165);
    for (int l = 1; l <= 3; ++l) {
        const forms::PictureBox& box = form.Boxx[l];
        // The centre comes from the box's present size, as box 1 is now shorter than the 7000 it
        // was created with.
        const QPoint inside(forms::twipsToPixels(box.Left() + box.Width() / 2),
                            forms::twipsToPixels(box.Top() + box.Height() / 2));
        EXPECT_NE(shot.pixelColor(inside), page) << l;
    }
    // 4375 lies midway in the gap between 4250 and 4500.
    EXPECT_EQ(shot.pixelColor(forms::twipsToPixels(4375), 100), page);
    EXPECT_EQ(shot.pixelColor(forms::twipsToPixels(2000),
                              forms::twipsToPixels(form.Boxx[1].Top() + form.Boxx[1].Height()) + 5),
              page);
}
