#pragma once

#include <QString>

// The suite's standard dialogs that need nothing from a database, opened through the
// user-interface seam. The System Error dialog comes with the error report (data/ReportError.h),
// which reads its texts from the Common database.

// System Message; xTimer > 0 closes it after that many milliseconds.
void sfg_ShowMessage(const QString& xMessage, int xTimer);
// System Prompt: true when the user answered Yes.
bool sfg_Prompt(const QString& xTitle, const QString& xMessage);
void sfg_ShowSecurityAccess(const QString& xErrorNo, const QString& xPrgName,
                            const QString& xRoutine, int xOffset);

// Placement of a dialog of the given size on a screen of the given size.
int sfg_CentreTop(int screenHeight, int dialogHeight, int xOffset);
int sfg_CentreLeft(int screenWidth, int dialogWidth, int xOffset);
