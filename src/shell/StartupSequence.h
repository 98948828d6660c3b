#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The start-up of the main window, steps up to the log-in: regional formats, session, work
// tables, site configuration, Common database, program title and version, services row and main
// database. Every failure is reported before run() returns false; the window then closes.
class StartupSequence {
public:
    // Called with the application title when it changes.
    std::function<void(const QString&)> setApplicationTitle;

    // arguments: the command line without the program name.
    bool run(const QStringList& arguments);

    bool GetINISettings();
    bool GetDatabaseSettings();

    // The services row, handed to the log-in.
    QString sDBConnector, sDBHost, sDBName, sDBUser, sDBPswd, sDefCO, sDefBranch;

    static constexpr const char* UnitName = "MAIN000";
};

// The read of the services row for a suite and services server.
QString servicesQuery(const QString& suite, const QString& serverName);

// Step 1: dates as "yyyy/mm/dd", times as "HH:mm:ss", "." as the decimal separator, whatever the
// workstation's locale.
void applyRegionalFormats();
