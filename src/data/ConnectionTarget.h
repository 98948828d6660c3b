#pragma once

#include <QString>

// Where a connection goes: the site's settings for one database.
struct ConnectionTarget {
    QString connector;
    QString host;
    QString database;
    QString user;
    QString password;
};
