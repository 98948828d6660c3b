'use strict';
// Checks a procedure call on its own: the parser takes only named arguments. Accepted:
//   EXEC|EXECUTE [@status =] name [argument {, argument}]
//   name      one to four parts joined by "." (middle parts may be empty: db..proc)
//   argument  [@parameter =] value, and once one argument is named all that follow are
//   value     'text' | N'text' | [+|-]number | NULL | DEFAULT | @variable [OUTPUT|OUT]
// Unquoted words as values, expressions and EXEC ('dynamic text') fail.
const { isWord } = require('./tokenize');

const IDENTIFIER_KINDS = new Set(['word', 'bracket', 'quoted']);
const isOperator = (token, text) => token !== undefined && token.kind === 'operator' && token.text === text;
const describe = (token) => (token === undefined ? 'the end of the statement' : `"${token.text}"`);

class Cursor {
  constructor(tokens) {
    this.tokens = tokens;
    this.at = 0;
  }
  peek(ahead = 0) {
    return this.tokens[this.at + ahead];
  }
  take() {
    return this.tokens[this.at++];
  }
  done() {
    return this.at >= this.tokens.length;
  }
}

function readProcedureName(cursor) {
  if (cursor.peek() && cursor.peek().kind === 'variable') {
    cursor.take();
    return null;
  }
  if (isOperator(cursor.peek(), '(')) return 'running dynamic text (EXEC (...)) is not covered by this check';
  let parts = 0;
  for (;;) {
    const token = cursor.peek();
    if (token && IDENTIFIER_KINDS.has(token.kind)) cursor.take();
    else if (parts === 0 || !isOperator(token, '.')) return `expected a procedure name but found ${describe(token)}`;
    parts++;
    if (!isOperator(cursor.peek(), '.')) break;
    cursor.take();
    if (parts === 4) return 'a procedure name has at most four parts';
  }
  return null;
}

function readValue(cursor) {
  const token = cursor.take();
  if (token === undefined) return 'expected a value but found the end of the statement';
  if (token.kind === 'string' || token.kind === 'number') return null;
  if (isWord(token, 'NULL') || isWord(token, 'DEFAULT')) return null;
  if (isOperator(token, '-') || isOperator(token, '+')) {
    const number = cursor.take();
    return number && number.kind === 'number' ? null : `expected a number after "${token.text}" but found ${describe(number)}`;
  }
  if (token.kind === 'variable') {
    if (isWord(cursor.peek(), 'OUTPUT') || isWord(cursor.peek(), 'OUT')) cursor.take();
    return null;
  }
  return `expected a literal, a number, NULL, DEFAULT or an @variable but found ${describe(token)}`;
}

// `tokens`: the statement's tokens without blanks and comments. Returns null when the call
// is well formed, else what is wrong.
function checkExecStatement(tokens) {
  const cursor = new Cursor(tokens);
  cursor.take(); // EXEC or EXECUTE
  if (cursor.peek() && cursor.peek().kind === 'variable' && isOperator(cursor.peek(1), '=')) {
    cursor.take();
    cursor.take();
  }
  const nameError = readProcedureName(cursor);
  if (nameError) return `EXEC: ${nameError}`;
  let named = false;
  for (let argument = 1; !cursor.done(); argument++) {
    if (argument > 1) {
      const comma = cursor.take();
      if (!isOperator(comma, ',')) return `EXEC: expected "," before argument ${argument} but found ${describe(comma)}`;
    }
    if (cursor.peek() && cursor.peek().kind === 'variable' && isOperator(cursor.peek(1), '=')) {
      cursor.take();
      cursor.take();
      named = true;
    } else if (named) {
      return `EXEC: argument ${argument} has no @name although an earlier argument is named`;
    }
    const valueError = readValue(cursor);
    if (valueError) return `EXEC: argument ${argument}: ${valueError}`;
  }
  return null;
}

module.exports = { checkExecStatement };
