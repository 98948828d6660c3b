#pragma once

#include <QString>
#include <optional>

// The error report sits with the other standard dialogs; callers of the report use those too.
#include "base/MessageDialogs.h"

class SqlDialect;

// Reports a failure in the System Error dialog. An error number starting with "&" asks for the
// message of that number from vcErrorMessages.
// A hint, where there is one, is the report's comment and offers the suggestions.
void sfg_ReportError(const QString& xErrorNo, const QString& xMessage, const QString& xPrgName,
                     const QString& xRoutine, const QString& xHint = QString());

// An error text of vcErrorMessages and its advice.
struct ErrorMessage {
    QString text;
    QString hint;
};
// The error text of that number; none when there is no row (or it could not be read, which is
// reported).
std::optional<ErrorMessage> sfg_GetErrorMessage(int xErrorNo);
QString errorMessageQuery(const SqlDialect& dialect, const QString& suite, int errorNo);
