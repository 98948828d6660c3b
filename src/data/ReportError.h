#pragma once

#include <QString>

// The error report sits with the other standard dialogs; callers of the report use those too.
#include "base/MessageDialogs.h"

class SqlDialect;

// Reports a failure in the System Error dialog. An error number starting with "&" asks for the
// message of that number from vcErrorMessages.
void sfg_ReportError(const QString& xErrorNo, const QString& xMessage, const QString& xPrgName,
                     const QString& xRoutine);
// Loads LastErrorText and LastErrorHint from vcErrorMessages; false when there is no row.
bool sfg_GetErrorMessage(int xErrorNo);
QString errorMessageQuery(const SqlDialect& dialect, const QString& suite, int errorNo);
