'use strict';
// Checks a session option on its own (the parser reads SET only as variable assignment):
//   SET option ON|OFF
// for the on/off options SQL Server has. Any other word, value or extra token fails.
const { isWord } = require('./tokenize');

const ON_OFF_OPTIONS = new Set([
  'ANSI_NULLS', 'ANSI_PADDING', 'ANSI_WARNINGS', 'ARITHABORT', 'CONCAT_NULL_YIELDS_NULL',
  'IMPLICIT_TRANSACTIONS', 'NOCOUNT', 'NUMERIC_ROUNDABORT', 'QUOTED_IDENTIFIER', 'XACT_ABORT',
]);

// `code`: the statement's tokens without blanks and comments. Returns null when it is valid.
function checkSetStatement(code) {
  const [, option, value, ...rest] = code;
  if (!option || option.kind !== 'word' || !ON_OFF_OPTIONS.has(option.text.toUpperCase())) {
    return `SET ${option ? `"${option.text}"` : 'without an option'} is not an on/off session option`;
  }
  if (!isWord(value, 'ON') && !isWord(value, 'OFF')) {
    return `SET ${option.text} takes ON or OFF, found ${value ? `"${value.text}"` : 'the end of the statement'}`;
  }
  if (rest.length) return `unexpected "${rest[0].text}" after SET ${option.text} ${value.text}`;
  return null;
}

module.exports = { checkSetStatement };
