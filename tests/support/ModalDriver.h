#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Drives a modal dialog that a launcher opens with exec(): once the dialog is up, `drive` gets
// it. A dialog still open long after that is closed by force and the test fails, so a broken
// dialog cannot hang the run.
class ModalDriver {
public:
    using Drive = std::function<void(QWidget* dialog)>;

    // Runs `launch` (which blocks in exec()) while `drive` acts on the dialog it opened.
    static void run(const std::function<void()>& launch, Drive drive)
    {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ADD_FAILURE_IF_NULL(dialog);
            driven = true;
            if (dialog) drive(dialog);
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool forced = false;
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            while (QWidget* open = QApplication::activeModalWidget()) {
                forced = true;
                open->close();
                if (open == QApplication::activeModalWidget()) open->hide();
            }
        });
        watchdog.start(10000);
        launch();
        watchdog.stop();
        EXPECT_TRUE(driven) << "the dialog never opened";
        EXPECT_FALSE(forced) << "the dialog did not close";
    }

    // The widget that would receive a key press in the dialog.
    static QWidget* keyTarget(QWidget* dialog)
    {
        QWidget* focus = dialog->focusWidget();
        return focus ? focus : dialog;
    }

private:
    static void ADD_FAILURE_IF_NULL(QWidget* dialog)
    {
        if (!dialog) ADD_FAILURE() << "no modal dialog is open";
    }
};
