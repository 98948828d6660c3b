#pragma once

#include <QString>

// The program's display title from the suite menu of the Common database, by the program file
// name ("orvQRM.exe" looks up "orvQRM"; a name without "." looks up the empty key). Empty when
// no row is stored or the read fails (the failure is reported).
QString slc_GetEXETitle(const QString& xPgmName);
