#pragma once

#include <QString>

// Opens an override dialog modally and answers whether the override was granted, however the
// dialog was closed.
bool runSuperOverRideDialog(const QString& xModCode, int xAccessNo);
bool runDoubleSuperOverRideDialog(const QString& xModCode, int xAccessNo);
