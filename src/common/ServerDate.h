#pragma once

#include <QString>

// The server's date and the workstation's time as the suite writes them into rows and texts.

// The Common database's current date as "yyyy/mm/dd"; "Not Found" after a reported failure.
QString sfg_GetServerDate();
// The server date plus xDays days as "yyyy/mm/dd". A server date that is not a date (after a
// failed read) throws std::invalid_argument, as a conversion error reaches the caller.
QString sfg_ServerDate(int xDays);
// The workstation's time as "hh:nn:ss", 24-hour.
QString sfg_LocalTime();
