/*
 * Stamps trigger rows with the workstation clock's current date and time.
 */
#include "services/TriggerStamp.h"

#include <QDateTime>

QString triggerServerDate() { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }

QString triggerLocalTime() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }
