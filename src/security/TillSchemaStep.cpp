#include "security/TillSchemaStep.h"

namespace {
TillSchemaStep& installed()
{
    static TillSchemaStep step;
    return step;
}
}  // namespace

void setTillSchemaStep(TillSchemaStep step) { installed() = std::move(step); }

void runTillSchemaStep(const SchemaProgress& progress)
{
    if (installed()) installed()(progress);
}
