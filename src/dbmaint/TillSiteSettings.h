#pragma once

#include <QString>
#include <optional>

// Where the till database is, from the site configuration file: the [Local] section's Host,
// User, Pswd and DBName, and the [COMMON] section's Connector (the file has no connector of
// its own for the till database). Sections and keys are matched without regard to case.
struct TillSiteSettings {
    QString connector;
    QString host;
    QString user;
    QString password;
    QString database;

    // nullopt when the file cannot be read.
    static std::optional<TillSiteSettings> read(const QString& iniPath);
};
