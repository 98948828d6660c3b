#pragma once

#include <QString>
#include <functional>

// The log-in's schema step: brings the till database up to this program's schema, telling
// (phase title, step, steps in the phase) as it goes. The schema maintenance is not below the
// log-in, so the program's start-up hands it in; until then the log-in leaves the schema alone.
using SchemaProgress = std::function<void(const QString&, int, int)>;
using TillSchemaStep = std::function<void(const SchemaProgress&)>;

void setTillSchemaStep(TillSchemaStep step);
void runTillSchemaStep(const SchemaProgress& progress);
