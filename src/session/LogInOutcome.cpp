/*
 * Runs a log-in step on a copy of the session context, establishes the copy even when refused, and
 * records any refusal text.
 */
#include "session/LogInOutcome.h"

#include "base/SessionState.h"

bool onSessionContext(const std::function<LogInOutcome(SessionContext&)>& step)
{
    SessionContext context = sessionContext();
    const LogInOutcome outcome = step(context);
    establishSessionContext(context);
    if (!outcome.passed && !outcome.failure.isEmpty())
        operationValues().LastErrorText = outcome.failure;
    return outcome.passed;
}
