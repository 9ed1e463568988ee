/*
 * Starts the program twice on one data folder and checks that the second start shows the same
 * window as the first. Each run is reduced to a Look: a text line per control in view, gathered by
 * walking the containers recursively, and a picture of the form. The text lines say which control
 * differs; the picture catches what they don't record.
 */
#include "lifecycle/DataFixture.h"

#include "lifecycle/Timers.h"

#include "forms/Container.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Every control on screen with its place in the window: what a user sees
// of the layout, one line per control.
void CollectShown(const forms::Container& parent, const QString& path, QStringList& out)
{
    const double right = parent.ScaleLeft() + parent.ScaleWidth();
    const double bottom = parent.ScaleTop() + parent.ScaleHeight();
    for (forms::Control* c : parent.children()) {
        // The comparisons are strict, so a control that only touches an edge is out: with a right
        // edge of 100, a Left of 100 is skipped and 99 passes.
        const bool inView = c->Left() < right && c->Top() < bottom && c->Left() + c->Width() > parent.ScaleLeft() &&
                            c->Top() + c->Height() > parent.ScaleTop();
        // Skipping here also drops everything inside the control, since the recursion comes later.
        if (!c->Visible() || !inView)
            continue;
        const QString name =
            path + u'/' + c->Name() + (c->Index() >= 0 ? QStringLiteral("(%1)").arg(c->Index()) : QString());
        out << QStringLiteral("%1 %2,%3 %4x%5").arg(name).arg(c->Left()).arg(c->Top()).arg(c->Width()).arg(c->Height());
        if (const forms::Container* inner = const_cast<forms::Control*>(c)->asContainer())
            CollectShown(*inner, name, out);
    }
}

struct Look {
    QStringList controls;
    QImage picture;
};

// The main window once start-up has ended. The first-start help label is
// the one thing a first start adds on purpose; it is left out.
Look TakeLook(StartedForm& t)
{
    core::BaseForm& form = t.form;
    form.Show();
    lifecycle::TimerAA_Timer(form);
    form.FirstStart.setVisible(false);
    Look look;
    CollectShown(form, form.Name(), look.controls);
    look.picture = form.snapshot();
    return look;
}

TEST(StartUp, ARestartShowsTheWindowAsTheFirstStartLeftIt)
{
    DataFolder data;
    Look first;
    {
        StartedForm t;
        t.start();
        ASSERT_TRUE(t.started);
        first = TakeLook(t);
        // TakeLook hid this label, so it is shown again before the form unloads.
        t.form.FirstStart.setVisible(true);
        t.form.Unload();
    }
    StartedForm t;
    t.start();
    ASSERT_TRUE(t.started);
    const Look restart = TakeLook(t);

    // Compared in both directions, because a moved control leaves one unmatched line on each side.
    // Order and repeats are not checked.
    QStringList onlyFirst, onlyRestart;
    for (const QString& line : first.controls)
        if (!restart.controls.contains(line))
            onlyFirst << line;
    for (const QString& line : restart.controls)
        if (!first.controls.contains(line))
            onlyRestart << line;
    EXPECT_TRUE(onlyFirst.isEmpty() && onlyRestart.isEmpty())
        << "first start only:\n  " << onlyFirst.join(QStringLiteral("\n  ")).toStdString() << "\nrestart only:\n  "
        << onlyRestart.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(first.picture == restart.picture);
    t.form.DataLoaded = false;
}

} // namespace
