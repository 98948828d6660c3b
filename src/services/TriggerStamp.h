#pragma once

#include <QString>

// The create stamp of a trigger row: the date ("yyyy/mm/dd") and the workstation's time
// ("HH:mm:ss"). The date is the workstation's until the shared server-date helper is wired in.
QString triggerServerDate();
QString triggerLocalTime();
