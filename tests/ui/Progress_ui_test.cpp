/*
 * Checks the progress window of QtUserInterface. showProgress opens a visible modal
 * QProgressDialog with the given title, label, value and maximum, later calls update that same
 * window, and hideProgress takes it away. openProgress finds it among the top-level windows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>

#include "ui/QtUserInterface.h"

namespace {

QProgressDialog* openProgress()
{
    // Returns the first visible top-level progress dialog, or null when none is shown.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<QProgressDialog*>(window);
            progress && progress->isVisible())
            return progress;
    return nullptr;
}

// Long work shows a modal progress window without a Cancel button, which goes when it ends.
TEST(ProgressWindow, ShowsTheStepsAndCloses)
{
    QtUserInterface qtUi;
    qtUi.showProgress("Database Upgrade", "Creating tables", 3, 10);
    QProgressDialog* progress = openProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowTitle(), "Database Upgrade");
    EXPECT_EQ(progress->labelText(), "Creating tables");
    EXPECT_EQ(progress->maximum(), 10);
    EXPECT_EQ(progress->value(), 3);
    EXPECT_TRUE(progress->isModal());

    // A maximum of 0 with a value of 0 puts QProgressDialog in its busy mode.
    qtUi.showProgress("Birthday Messages", "Sending", 0, 0);
    EXPECT_EQ(openProgress(), progress) << "one window for the whole work";
    EXPECT_EQ(progress->maximum(), 0) << "no measure: busy";

    qtUi.hideProgress();
    QApplication::processEvents();
    EXPECT_EQ(openProgress(), nullptr);
}

}  // namespace
