#pragma once

#include <QString>

// The suite's standard dialogs, opened through the user-interface seam.

// Reports a failure in the System Error dialog. An error number starting with "&" asks for the
// message of that number from vcErrorMessages.
void sfg_ReportError(const QString& xErrorNo, const QString& xMessage, const QString& xPrgName,
                     const QString& xRoutine);
// System Message; xTimer > 0 closes it after that many milliseconds.
void sfg_ShowMessage(const QString& xMessage, int xTimer);
// System Prompt: true when the user answered Yes.
bool sfg_Prompt(const QString& xTitle, const QString& xMessage);
void sfg_ShowSecurityAccess(const QString& xErrorNo, const QString& xPrgName,
                            const QString& xRoutine, int xOffset);
// Loads LastErrorText and LastErrorHint from vcErrorMessages; false when there is no row.
bool sfg_GetErrorMessage(int xErrorNo);
class SqlDialect;
QString errorMessageQuery(const SqlDialect& dialect, const QString& suite, int errorNo);

// Placement of a dialog of the given size on a screen of the given size.
int sfg_CentreTop(int screenHeight, int dialogHeight, int xOffset);
int sfg_CentreLeft(int screenWidth, int dialogWidth, int xOffset);

// Work variables: "S" texts, "I" integers, "D" numbers, "B" flags, empty for all four.
void sfg_ClearWorkVars(const QString& xKind);
