#pragma once

#include <QList>
#include <QPair>
#include <QString>

using ConnectionItems = QList<QPair<QString, QString>>;

// The items of the suite's connection string, in order, after the checks below.
ConnectionItems buildConnectionItems(const QString& xDBConnector, const QString& xHost,
                                     const QString& xDBase, const QString& xUser,
                                     const QString& xPswd);

// Builds the suite's connection string for a connector and the site settings. Raises
// ConnectionError with one of four messages when the settings are incomplete.
QString sfg_BuildConnectionString(const QString& xDBConnector, const QString& xHost,
                                  const QString& xDBase, const QString& xUser,
                                  const QString& xPswd);
