#pragma once

#include <QString>
#include <optional>

#include "base/SessionState.h"
#include "members/MemberHistoryStatements.h"

// The history stamp of a change made now by the context's user at its branch and machine, with
// the server's date and time; nullopt (reported under `unit` and `routine`) when the server's
// clock cannot be read.
std::optional<HistoryStamp> historyStampNow(const SessionContext& s, const QString& memberTable,
                                            int vipNo, const QString& program, const QString& unit,
                                            const QString& routine);
