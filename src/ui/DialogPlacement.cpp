/*
 * Centres dialogs on their screen through the size-based sfg_CentreTop and sfg_CentreLeft, adding
 * the screen's origin so that the result is correct on a screen that does not start at 0,0.
 */
#include "ui/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "base/MessageDialogs.h"

namespace {
QRect screenGeometry(const QWidget& dialog)
{
    const QScreen* screen = dialog.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    // With no screen at all the rect is empty, so the position comes out relative to 0,0.
    return screen ? screen->geometry() : QRect();
}
}  // namespace

int sfg_CentreTop(const QWidget& dialog, int xOffset)
{
    const QRect screen = screenGeometry(dialog);
    return screen.top() + sfg_CentreTop(screen.height(), dialog.frameGeometry().height(), xOffset);
}

int sfg_CentreLeft(const QWidget& dialog, int xOffset)
{
    const QRect screen = screenGeometry(dialog);
    return screen.left() + sfg_CentreLeft(screen.width(), dialog.frameGeometry().width(), xOffset);
}

void placeOnScreen(QWidget& dialog, int xLeftOffset)
{
    // Creating the native window first makes frameGeometry include the title bar when the position
    // is worked out.
    dialog.winId();
    dialog.move(sfg_CentreLeft(dialog, xLeftOffset), sfg_CentreTop(dialog, 0));
}
