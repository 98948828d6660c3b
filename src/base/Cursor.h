#pragma once

#include <QString>

// Sets the screen cursor: "RESET" the normal cursor, "BUSY" the hourglass, "HAND" the pointing
// hand, "SQL" the SQL-wait cursor, in any letter case; other texts leave it. Pending window
// messages are processed once in every case so the change shows before long work starts.
void sfg_Cursor(const QString& xState);
