#pragma once

#include <QString>

class DbConnection;

// Today's date on the database server, "yyyy/mm/dd" (the workstation's date for the embedded
// engine). When the server cannot be asked, the workstation's date.
QString tillServerDate(DbConnection& connection);
