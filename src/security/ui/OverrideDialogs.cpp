/*
 * Builds the single or double supervisor override dialog, places it, runs it modally and answers
 * true only when the dialog's xReturn is "OK". A cancel, Escape or window close therefore answers
 * false.
 */
#include "security/ui/OverrideDialogs.h"

#include <QApplication>
#include <QMainWindow>

#include "security/ui/TfrmCMN900.h"
#include "security/ui/TfrmCMN901.h"
#include "ui/DialogPlacement.h"

namespace {

// The first visible QMainWindow among the top-level widgets, or null when none is visible.
QWidget* visibleMainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible()) return window;
    return nullptr;
}

}  // namespace

bool runSuperOverRideDialog(const SessionWorkplace& place, const QString& xModCode, int xAccessNo)
{
    TfrmCMN900 dialog(place, xModCode, xAccessNo);
    placeOnScreen(dialog);
    dialog.exec();
    return dialog.xReturn() == QLatin1String("OK");
}

bool runDoubleSuperOverRideDialog(const SessionWorkplace& place, const QString& xModCode,
                                  int xAccessNo)
{
    TfrmCMN901 dialog(place, xModCode, xAccessNo);
    // Creates the native window before the frame geometry is read for centring.
    dialog.winId();
    // Centres the dialog on a visible main window, otherwise places it with placeOnScreen. For
    // example, a main centre of (500,350) and a dialog frame of (0,0,201,101), whose centre is
    // (100,50), move the dialog to (400,300).
    if (QWidget* main = visibleMainWindow())
        dialog.move(main->frameGeometry().center() - dialog.frameGeometry().center() +
                    dialog.frameGeometry().topLeft());
    else
        placeOnScreen(dialog);
    dialog.exec();
    return dialog.xReturn() == QLatin1String("OK");
}
