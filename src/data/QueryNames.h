#pragma once

#include <QStringList>

// "prefix1" .. "prefixN"
QStringList numberedNames(const QString& prefix, int count);
