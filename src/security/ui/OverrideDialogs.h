#pragma once

#include <QString>

struct SessionWorkplace;

// Opens an override dialog modally and answers whether the override was granted, however the
// dialog was closed.
bool runSuperOverRideDialog(const SessionWorkplace& place, const QString& xModCode, int xAccessNo);
bool runDoubleSuperOverRideDialog(const SessionWorkplace& place, const QString& xModCode,
                                  int xAccessNo);
