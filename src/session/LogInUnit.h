#pragma once

#include <QString>

class DbConnection;

// Shared by the log-in routines: their unit name in error reports and the databases they read.
namespace LogInUnit {
inline const QString Name = QStringLiteral("SysLogIn");
DbConnection& company();  // the main (company) database
DbConnection& common();
}  // namespace LogInUnit
