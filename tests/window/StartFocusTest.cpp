#include "FirstStartFixture.h"

#include <QApplication>
#include <QWidget>

namespace {

bool TakesTab(const forms::Control& control)
{
    return control.widget() && (control.widget()->focusPolicy() & Qt::TabFocus);
}

// At start-up the keyboard belongs to the main window itself: no Text Block
// holds it unseen, and Tab never reaches a box's lists or the button parts
// loaded from their templates.
TEST(StartFocus, TheMainWindowHoldsTheKeyboardAtStartUp)
{
    FirstStart t;
    core::BaseForm& form = t.form;
    ASSERT_TRUE(form.ButtText.indices().size() > 1) << "the samples hold a Text Block";
    form.Show();
    form.widget()->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(form.widget()->isActiveWindow());
    EXPECT_EQ(t.app.focusControl(), &form);
    EXPECT_EQ(QApplication::focusWidget(), form.widget());

    for (auto* lists : {&form.FileList, &form.FolderList})
        for (int i : lists->indices())
            EXPECT_FALSE(TakesTab((*lists)[i])) << (*lists)[i].Name().toStdString() << i;
    for (int i : form.ButtTray.indices())
        EXPECT_FALSE(TakesTab(form.ButtTray[i]) || TakesTab(form.ButtIcon[i])) << "button " << i;
}

} // namespace
