#!/usr/bin/env node
'use strict';
// Syntax check of the T-SQL the SQL Server dialect sent during a test run.
// Usage: node check.js LOGFILE   (LOGFILE: one JSON object {"sql": "..."} a line)
// Every text is split into statements, duplicates are dropped, and each statement is
// parsed as T-SQL. Exit status: 0 all passed, 1 a statement failed, 2 nothing to check
// (no log file, or no statement in it: the tests always produce some).
const fs = require('fs');
const { readLog } = require('./lib/readLog');
const { splitStatements } = require('./lib/splitStatements');
const { checkStatement } = require('./lib/checkStatement');

function distinctStatements(records) {
  const firstLine = new Map();
  let total = 0;
  for (const { line, sql } of records) {
    for (const statement of splitStatements(sql)) {
      total++;
      if (!firstLine.has(statement)) firstLine.set(statement, line);
    }
  }
  return { firstLine, total };
}

function main(argv) {
  if (argv.length !== 1) {
    console.error('usage: node check.js LOGFILE');
    return 2;
  }
  const [path] = argv;
  if (!fs.existsSync(path)) {
    console.error(`T-SQL check: no statement log at ${path}: the tests collected no T-SQL (is ORVQRM_TSQL_LOG set for them?)`);
    return 2;
  }
  const { records, broken } = readLog(path);
  const { firstLine, total } = distinctStatements(records);

  let failed = 0;
  for (const { line, text } of broken) {
    failed++;
    console.log(`FAILED (log line ${line}): not a JSON object with a string "sql"\n  ${text.slice(0, 500)}\n`);
  }
  const adaptations = new Map();
  for (const [statement, line] of firstLine) {
    const result = checkStatement(statement);
    result.adaptations.forEach((name) => adaptations.set(name, (adaptations.get(name) || 0) + 1));
    if (result.ok) continue;
    failed++;
    console.log(`FAILED (log line ${line}): ${statement}\n  ${result.message}\n`);
  }

  const adapted = [...adaptations].map(([name, count]) => `${name} ×${count}`).join(', ');
  console.log(`T-SQL check of ${path}: ${records.length} texts, ${total} statements, ${firstLine.size} distinct`);
  if (adapted) console.log(`  rewritten before parsing (valid T-SQL the parser lacks): ${adapted}`);
  console.log(`${firstLine.size + broken.length} statements checked, ${failed} failed`);
  if (firstLine.size === 0) {
    console.error(`T-SQL check: no statements were collected in ${path}; the tests always produce some, so the collection is broken`);
    return 2;
  }
  return failed > 0 ? 1 : 0;
}

process.exitCode = main(process.argv.slice(2));
