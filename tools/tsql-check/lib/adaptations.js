'use strict';
// Valid T-SQL that node-sql-parser's grammar lacks, rewritten to an equivalent form the
// parser knows before the statement is parsed. Each rewrite matches one narrow shape and
// keeps every other token, so the rest of the statement is still checked.
const { isWord, isTrivia } = require('./tokenize');

const IDENTIFIER_KINDS = new Set(['word', 'bracket', 'quoted']);
const isIdentifier = (token) => token !== undefined && IDENTIFIER_KINDS.has(token.kind);
const isOperator = (token, text) => token !== undefined && token.kind === 'operator' && token.text === text;

// A token standing in for `original` in the text handed to the parser.
const replacement = (original, text) => ({ kind: 'word', text, start: original.start, end: original.end });

// CREATE UNIQUE NONCLUSTERED|CLUSTERED INDEX: the parser knows UNIQUE and the clustering
// keyword only one at a time; the clustering keyword is left out.
function uniqueClusteredIndex(code) {
  const [create, unique, clustering, index] = code;
  if (!isWord(create, 'CREATE') || !isWord(unique, 'UNIQUE') || !isWord(index, 'INDEX')) return null;
  if (!isWord(clustering, 'NONCLUSTERED') && !isWord(clustering, 'CLUSTERED')) return null;
  return new Map([[clustering, []]]);
}

// The column type image (in CREATE TABLE and ALTER TABLE, right after a column name) is
// checked as varbinary(max), which the parser knows.
function imageColumnType(code) {
  if (!isWord(code[0], 'CREATE') && !isWord(code[0], 'ALTER')) return null;
  if (!isWord(code[1], 'TABLE')) return null;
  const changes = new Map();
  for (let i = 3; i < code.length; i++) {
    if (isWord(code[i], 'IMAGE') && isIdentifier(code[i - 1])) changes.set(code[i], [replacement(code[i], 'varbinary(max)')]);
  }
  return changes.size ? changes : null;
}

// DELETE without FROM (DELETE Table WHERE ...), at the start of a statement or of an IF
// branch: FROM is put in.
function deleteWithoutFrom(code) {
  const changes = new Map();
  code.forEach((token, i) => {
    if (!isWord(token, 'DELETE')) return;
    const before = code[i - 1];
    if (before !== undefined && !isWord(before, 'ELSE') && !isOperator(before, ')')) return;
    const target = code[i + 1];
    if (!isIdentifier(target) || isWord(target, 'FROM') || isWord(target, 'TOP')) return;
    changes.set(target, [replacement(target, 'FROM'), { kind: 'space', text: ' ', start: target.start, end: target.start }, target]);
  });
  return changes.size ? changes : null;
}

// DROP INDEX [schema.]table.index (the older form) is checked as DROP INDEX index ON
// [schema.]table.
function legacyDropIndex(code) {
  if (!isWord(code[0], 'DROP') || !isWord(code[1], 'INDEX')) return null;
  const name = code.slice(2);
  const partCount = (name.length + 1) / 2;
  if (partCount !== 2 && partCount !== 3) return null;
  const wellFormed = name.every((token, i) => (i % 2 === 0 ? isIdentifier(token) : isOperator(token, '.')));
  if (!wellFormed) return null;
  const index = name[name.length - 1];
  const table = name.slice(0, -2);
  const space = { kind: 'space', text: ' ', start: index.start, end: index.start };
  const rewritten = [index, space, replacement(index, 'ON'), space, ...table];
  const changes = new Map(name.map((token) => [token, []]));
  changes.set(name[0], rewritten);
  return changes;
}

const ADAPTATIONS = [
  ['CREATE UNIQUE [NON]CLUSTERED INDEX', uniqueClusteredIndex],
  ['image column type', imageColumnType],
  ['DELETE without FROM', deleteWithoutFrom],
  ['DROP INDEX table.index', legacyDropIndex],
];

// Applies every adaptation whose shape matches. `tokens`: all tokens of one statement.
// Returns the tokens to emit and the names of the adaptations used.
function adapt(tokens) {
  let current = tokens;
  const used = [];
  for (const [name, rewrite] of ADAPTATIONS) {
    const changes = rewrite(current.filter((t) => !isTrivia(t)));
    if (!changes) continue;
    used.push(name);
    current = current.flatMap((token) => (changes.has(token) ? changes.get(token) : [token]));
  }
  return { tokens: current, used };
}

module.exports = { adapt };
