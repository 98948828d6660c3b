#pragma once

#include <QString>

// Compares this program's version with the one registered for it in vcVersions, registers a
// program that is not listed and offers to raise an older registered version. False only when
// vcVersions cannot be read, or the server date for a new registration cannot.
bool sg_CheckEXEVersion();
// The Program Version Mismatch dialog; true when it ended with "OK".
bool sfg_ShowVersionMismatch();
// The dialog's close button: raises the registered version when the system number (dots
// removed) is smaller than the program's. True when vcVersions was updated.
bool versionRaiseCheck(const QString& xEXEVersion, const QString& xSystemVersion,
                       const QString& sEXEName);
class SqlDialect;
QString versionQuery(const SqlDialect& dialect, const QString& suite, const QString& programName);
QString versionInsert(const QString& suite, const QString& programName, const QString& title,
                      const QString& version, const QString& serverDate, const QString& pcName);
QString versionRaise(const QString& version, const QString& pcName, const QString& serverDate,
                     const QString& suite, const QString& programName);

// The program name under which vcVersions is read and the one the raise updates.
QString versionLookupName(const QString& exeName);
QString versionUpdateName(const QString& exeName);
