'use strict';
// Checks one T-SQL statement. Procedure calls go to their own check; everything else is
// lexed by T-SQL's rules, adapted where the parser lacks a valid form, parsed by
// node-sql-parser in T-SQL mode and held to the rules of astRules.js.
const { Parser } = require('node-sql-parser/build/transactsql');
const { tokenize, LexError, isTrivia, isWord } = require('./tokenize');
const { checkExecStatement } = require('./execStatement');
const { checkSetStatement } = require('./setStatement');
const { isThrowStatement, checkThrowStatement } = require('./throwStatement');
const { adapt } = require('./adaptations');
const { parserText } = require('./parserText');
const { astProblems } = require('./astRules');

const parser = new Parser();
const PARSER_OPTIONS = { database: 'transactsql' };
const SHOWN_EXPECTATIONS = 12;

// One expectation of a parser error as text; null for blanks and comments, which may go
// anywhere and so say nothing.
function expectation(e) {
  if (e.type === 'literal') return e.text === '--' || e.text === '/*' ? null : JSON.stringify(e.text);
  if (e.type === 'class') {
    const parts = e.parts.map((p) => (Array.isArray(p) ? `${p[0]}-${p[1]}` : p));
    if (parts.every((p) => /^\s$/.test(p))) return null;
    return `[${e.inverted ? '^' : ''}${parts.join('')}]`;
  }
  return e.description || e.type;
}

// Line and column (1-based) of `offset` in `text`.
function position(text, offset) {
  const before = text.slice(0, offset);
  const line = before.split('\n').length;
  return `line ${line}, column ${offset - before.lastIndexOf('\n')}`;
}

function excerpt(text, offset) {
  const from = Math.max(0, offset - 40);
  const show = (s) => JSON.stringify(s).slice(1, -1);
  return `${from > 0 ? '…' : ''}${show(text.slice(from, offset))}⟨here⟩${show(text.slice(offset, offset + 40))}${offset + 40 < text.length ? '…' : ''}`;
}

function describeParserError(error, statement, toOriginal) {
  if (!error.location) return error.message;
  const offset = toOriginal(error.location.start.offset);
  const rest = statement.slice(offset).match(/^[\p{L}\p{N}_@#$]{1,40}|^\S/u);
  const found = rest ? JSON.stringify(rest[0]) : 'the end of the statement';
  const expected = [
    ...new Set(
      (error.expected || []).map(expectation).filter((e) => e !== null),
    ),
  ];
  const shown = expected.slice(0, SHOWN_EXPECTATIONS).join(', ');
  const more = expected.length > SHOWN_EXPECTATIONS ? ` … (${expected.length - SHOWN_EXPECTATIONS} more)` : '';
  return `syntax error at ${position(statement, offset)}: found ${found}; expected one of ${shown}${more}\n    ${excerpt(statement, offset)}`;
}

// Operators the parser takes but SQL Server does not.
function foreignOperators(code, statement) {
  for (const token of code) {
    if (token.kind !== 'operator') continue;
    if (token.text === '::') return `"::" casts are not T-SQL (use CAST) at ${position(statement, token.start)}`;
    if (token.text === ':') return `":" placeholders are not T-SQL at ${position(statement, token.start)}`;
  }
  return null;
}

// Returns {ok, message?, adaptations}.
function checkStatement(statement) {
  let tokens;
  try {
    tokens = tokenize(statement);
  } catch (error) {
    if (!(error instanceof LexError)) throw error;
    return { ok: false, message: `${error.message} starting at ${position(statement, error.offset)}`, adaptations: [] };
  }
  const code = tokens.filter((t) => !isTrivia(t));
  if (isWord(code[0], 'EXEC') || isWord(code[0], 'EXECUTE')) {
    const message = checkExecStatement(code);
    return { ok: message === null, message, adaptations: [] };
  }
  if (isWord(code[0], 'SET')) {
    const message = checkSetStatement(code);
    return { ok: message === null, message, adaptations: [] };
  }
  if (isThrowStatement(code)) {
    const message = checkThrowStatement(code);
    return { ok: message === null, message, adaptations: [] };
  }
  const foreign = foreignOperators(code, statement);
  if (foreign) return { ok: false, message: foreign, adaptations: [] };

  const adapted = adapt(tokens);
  const { text, toOriginal } = parserText(adapted.tokens);
  let ast;
  try {
    ast = parser.astify(text, PARSER_OPTIONS);
  } catch (error) {
    return { ok: false, message: describeParserError(error, statement, toOriginal), adaptations: adapted.used };
  }
  const problems = astProblems(ast);
  return { ok: problems.length === 0, message: problems.join('; '), adaptations: adapted.used };
}

module.exports = { checkStatement };
