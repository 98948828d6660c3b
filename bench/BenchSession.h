#pragma once

#include <QString>
#include <memory>

#include "data/DataModules.h"

struct BenchSite;

// The program's side of a benchmark: the site's company and Common databases connected, a
// context of user BENCH at company 01 (services branch 001) and, when given, at `branch` of
// `category`, and the work tables with the module's name parameter.
std::unique_ptr<DataModules> openBenchSession(const BenchSite& site, const QString& branch = {},
                                              const QString& category = {});
