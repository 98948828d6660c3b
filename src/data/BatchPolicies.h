#pragma once

#include "data/BatchExecution.h"

// The execution wrappers of the data-access objects, each with its own way of reporting a
// failed batch (the table in BatchPolicies.cpp).
enum class BatchWrapper { Common, Main, Remote, Till, Master, Control, Config };

const BatchPolicy& batchPolicy(BatchWrapper wrapper);
