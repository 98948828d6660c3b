/*
 * One SessionState per process, created on first use; resetSession replaces it with a default
 * value.
 */
#include "shell/session/SessionState.h"

namespace {
SessionState& instance()
{
    static SessionState state;
    return state;
}
}  // namespace

SessionState& session() { return instance(); }

void resetSession() { instance() = SessionState{}; }
