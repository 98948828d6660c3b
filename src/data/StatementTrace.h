#pragma once

#include <QString>

class DbEngine;

// The one trace of statement texts: a connection hands every text it sends here, with its
// engine. An engine that names a trace file (SQL Server: the file ORVQRM_TSQL_LOG names, which
// the test run's T-SQL syntax check parses) gets each text appended as one JSON object a line.
void traceStatement(const DbEngine& engine, const QString& text);
