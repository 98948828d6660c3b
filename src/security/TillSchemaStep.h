#pragma once

#include <QString>
#include <functional>

struct SessionContext;

// The log-in's schema step: brings the till database up to this program's schema, telling
// (phase title, step, steps in the phase) as it goes, and puts the versions it read into the
// log-in's context. The schema maintenance is not below the log-in, so the program's start-up
// hands it in; until then the log-in leaves the schema alone.
using SchemaProgress = std::function<void(const QString&, int, int)>;
using TillSchemaStep = std::function<void(SessionContext&, const SchemaProgress&)>;

void setTillSchemaStep(TillSchemaStep step);
void runTillSchemaStep(SessionContext& context, const SchemaProgress& progress);
