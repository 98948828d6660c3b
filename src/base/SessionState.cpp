/*
 * Keeps one SessionState, made on first use, whose context is read-only to callers and replaced
 * only as a whole.
 */
#include "base/SessionState.h"

namespace {
SessionState& instance()
{
    static SessionState state;
    return state;
}
}  // namespace

const SessionContext& sessionContext() { return instance(); }

OperationValues& operationValues() { return instance(); }

void establishSessionContext(const SessionContext& context)
{
    // Only the context part is replaced, so the operation values are kept.
    static_cast<SessionContext&>(instance()) = context;
}

void resetSession() { instance() = SessionState{}; }

void sfg_ClearWorkVars(const QString& xKind)
{
    OperationValues& s = operationValues();
    // An empty kind clears all four kinds; any other text, such as "X", clears nothing.
    const bool all = xKind.isEmpty();
    if (all || xKind == QLatin1String("S")) s.WorkText.fill(QString());
    if (all || xKind == QLatin1String("I")) s.WorkInt.fill(0);
    if (all || xKind == QLatin1String("D")) s.WorkNum.fill(0.0);
    if (all || xKind == QLatin1String("B")) s.WorkFlag.fill(false);
}
