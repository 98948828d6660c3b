/*
 * Builds names numbered from 1 to count; a count of zero or less gives an empty list.
 */
#include "data/QueryNames.h"

QStringList numberedNames(const QString& prefix, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i) names << prefix + QString::number(i);
    return names;
}
