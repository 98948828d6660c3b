#pragma once

#include <QString>

// The main window's reads of the branch table. They carry no table hint and no row limit, so
// they read the same on both engines.
namespace MainWindowStatements {

// The branches that may be chosen, of every company, by branch code.
QString branchList();
// The chosen branch: its code within its company.
QString branchLookup(const QString& company, const QString& branch);

}  // namespace MainWindowStatements
