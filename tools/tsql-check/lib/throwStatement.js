'use strict';
// Checks an error raised on purpose, which the parser does not read:
//   [IF @@ROWCOUNT op number] THROW error_number, message, state
//   op            = <> != < > <= >=
//   error_number  a whole number from 50000 to 2147483647
//   message       'text' | N'text'
//   state         a whole number from 0 to 255
// Any other condition, variable arguments and extra tokens fail.
const { isWord } = require('./tokenize');

const COMPARISONS = new Set(['=', '<>', '!=', '<', '>', '<=', '>=']);
const describe = (token) => (token === undefined ? 'the end of the statement' : `"${token.text}"`);
const isOperator = (token, text) => token !== undefined && token.kind === 'operator' && token.text === text;
const wholeNumber = (token) => token !== undefined && token.kind === 'number' && /^\d+$/.test(token.text);

// True when the statement is of this form (it starts with THROW, or IF @@ROWCOUNT).
function isThrowStatement(code) {
  if (isWord(code[0], 'THROW')) return true;
  return isWord(code[0], 'IF') && code[1] !== undefined && code[1].kind === 'variable' && code[1].text.toUpperCase() === '@@ROWCOUNT';
}

// `code`: the statement's tokens without blanks and comments. Returns null when it is valid.
function checkThrowStatement(code) {
  let at = 0;
  if (isWord(code[0], 'IF')) {
    const [, , op, number] = code;
    if (!op || op.kind !== 'operator' || !COMPARISONS.has(op.text)) return `IF @@ROWCOUNT: expected a comparison but found ${describe(op)}`;
    if (!wholeNumber(number)) return `IF @@ROWCOUNT ${op.text}: expected a whole number but found ${describe(number)}`;
    at = 4;
    if (!isWord(code[at], 'THROW')) return `IF @@ROWCOUNT: only THROW is covered by this check after the condition, found ${describe(code[at])}`;
  }
  const [, errorNumber, comma1, message, comma2, state, ...rest] = code.slice(at);
  if (errorNumber === undefined) return 'THROW without arguments (a re-throw) is valid only in a CATCH block';
  if (!wholeNumber(errorNumber) || Number(errorNumber.text) < 50000 || Number(errorNumber.text) > 2147483647) {
    return `THROW: the error number must be a whole number from 50000 to 2147483647, found ${describe(errorNumber)}`;
  }
  if (!isOperator(comma1, ',')) return `THROW: expected "," after the error number but found ${describe(comma1)}`;
  if (!message || message.kind !== 'string') return `THROW: expected a literal message but found ${describe(message)}`;
  if (!isOperator(comma2, ',')) return `THROW: expected "," after the message but found ${describe(comma2)}`;
  if (!wholeNumber(state) || Number(state.text) > 255) return `THROW: the state must be a whole number from 0 to 255, found ${describe(state)}`;
  if (rest.length) return `unexpected ${describe(rest[0])} after THROW's state`;
  return null;
}

module.exports = { isThrowStatement, checkThrowStatement };
