#pragma once

#include <QString>

// The Common database's current date as "yyyy/mm/dd", or "Not Found" after a database error,
// which is reported (SFG-007) before returning.
QString sfg_GetServerDate();
// The same read with the server's time: "yyyy/mm/dd hh:nn:ss", or "Not Found" (reported).
QString sfg_GetServerDateTime();

// While one lives (on this thread), the server's clock is read once: every stamp of one save
// (the member's, its history's, each store trigger's) names the same moment, for one read.
// A failed read is not kept. Scopes nest; the outermost one's reading holds.
class ServerClockHold {
public:
    ServerClockHold();
    ~ServerClockHold();
    ServerClockHold(const ServerClockHold&) = delete;
    ServerClockHold& operator=(const ServerClockHold&) = delete;
};

// The server date plus xDays days as "yyyy/mm/dd". Throws ConversionError when the server date
// could not be read (its text is then "Not Found"); the error report has already been shown.
QString sfg_ServerDate(int xDays);

// A "yyyy/mm/dd" text plus xDays days, in the same form. Throws ConversionError when xDate is
// not such a date.
QString addDaysToDateText(const QString& xDate, int xDays);

// The workstation's clock as "HH:mm:ss" (24-hour).
QString sfg_LocalTime();
