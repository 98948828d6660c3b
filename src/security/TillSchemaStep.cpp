/*
 * A function-local static holds the one installed step; running does nothing while it is empty,
 * and each new setting replaces it.
 */
#include "security/TillSchemaStep.h"

namespace {
TillSchemaStep& installed()
{
    static TillSchemaStep step;
    return step;
}
}  // namespace

void setTillSchemaStep(TillSchemaStep step) { installed() = std::move(step); }

void runTillSchemaStep(SessionContext& context, const SchemaProgress& progress)
{
    if (installed()) installed()(context, progress);
}
