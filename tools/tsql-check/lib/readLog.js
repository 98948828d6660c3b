'use strict';
// Reads the statement log: one JSON object {"sql": "..."} a line; blank lines are skipped.
const fs = require('fs');

// Returns {records: [{line, sql}], broken: [{line, text}]}.
function readLog(path) {
  const records = [];
  const broken = [];
  fs.readFileSync(path, 'utf8')
    .split('\n')
    .forEach((text, index) => {
      if (text.trim() === '') return;
      let record;
      try {
        record = JSON.parse(text);
      } catch {
        record = null;
      }
      if (record && typeof record === 'object' && typeof record.sql === 'string') records.push({ line: index + 1, sql: record.sql });
      else broken.push({ line: index + 1, text });
    });
  return { records, broken };
}

module.exports = { readLog };
