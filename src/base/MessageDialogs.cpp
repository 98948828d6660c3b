/*
 * Thin wrappers that open the suite's dialogs through ui() and compute where a dialog is placed.
 */
#include "base/MessageDialogs.h"

#include "base/UserInterface.h"

void sfg_ShowMessage(const QString& xMessage, int xTimer)
{
    // Pending events are processed before returning, so the message is handled before the caller
    // goes on.
    ui().showMessage(QLatin1Char('\r') + xMessage, xTimer);
    ui().processEvents();
}

bool sfg_Prompt(const QString& xTitle, const QString& xMessage)
{
    const bool answer = ui().prompt(xTitle, QLatin1Char('\r') + xMessage);
    ui().processEvents();
    return answer;
}

void sfg_ShowSecurityAccess(const QString& xErrorNo, const QString& xPrgName,
                            const QString& xRoutine, int xOffset)
{
    ui().showSecurityAccess(xErrorNo, xPrgName, xRoutine, xOffset);
}

namespace {
int centre(int screen, int dialog, int offset)
{
    // Screen 768, dialog 300, offset 2: (768 - 300) / 2 + 20 = 254; an offset of 0 or less adds
    // nothing.
    return (screen - dialog) / 2 + (offset > 0 ? offset * 10 : 0);
}
}  // namespace

int sfg_CentreTop(int screenHeight, int dialogHeight, int xOffset)
{
    return centre(screenHeight, dialogHeight, xOffset);
}

int sfg_CentreLeft(int screenWidth, int dialogWidth, int xOffset)
{
    return centre(screenWidth, dialogWidth, xOffset);
}
