'use strict';
// A T-SQL lexer, just deep enough to split batches and to hand the parser clean text:
// string literals ('' doubles a quote, no backslash escapes), N'' literals, [bracketed]
// identifiers (]] doubles a bracket), "quoted" identifiers, -- and nested /* */ comments.

class LexError extends Error {
  constructor(message, offset) {
    super(message);
    this.offset = offset;
  }
}

const WORD_START = /[\p{L}_#]/u;
const WORD_PART = /[\p{L}\p{N}_@#$]/u;
const SPACE = /\s/u;
const TWO_CHAR_OPERATORS = new Set(['<>', '<=', '>=', '!=', '!<', '!>', '||', '::', '+=', '-=', '*=', '/=']);

// Scans a run that ends with `close`; a doubled `close` stands for one character.
function scanDelimited(text, from, close, what) {
  for (let i = from + 1; i < text.length; i++) {
    if (text[i] !== close) continue;
    if (text[i + 1] === close) {
      i++;
      continue;
    }
    return i + 1;
  }
  throw new LexError(`unterminated ${what}`, from);
}

function scanBlockComment(text, from) {
  let depth = 0;
  for (let i = from; i < text.length - 1; i++) {
    if (text[i] === '/' && text[i + 1] === '*') {
      depth++;
      i++;
    } else if (text[i] === '*' && text[i + 1] === '/') {
      depth--;
      i++;
      if (depth === 0) return i + 1;
    }
  }
  throw new LexError('unterminated /* comment', from);
}

function scanNumber(text, from) {
  const hex = /^0x[0-9a-f]*/i.exec(text.slice(from, from + 2 + 1024));
  if (hex) return from + hex[0].length;
  const decimal = /^(\d+\.?\d*|\.\d+)(e[+-]?\d+)?/i.exec(text.slice(from, from + 1024));
  return from + decimal[0].length;
}

function scanWhile(text, from, pattern) {
  let i = from;
  while (i < text.length && pattern.test(text[i])) i++;
  return i;
}

// Returns the tokens of `text`: {kind, text, start, end}. Kinds: space, comment, string,
// bracket, quoted, word, number, variable, operator. Throws LexError on text no T-SQL
// lexer would accept.
function tokenize(text) {
  const tokens = [];
  let i = 0;
  const push = (kind, end) => {
    tokens.push({ kind, text: text.slice(i, end), start: i, end });
    i = end;
  };
  while (i < text.length) {
    const c = text[i];
    const next = text[i + 1];
    if (SPACE.test(c)) push('space', scanWhile(text, i, SPACE));
    else if (c === '-' && next === '-') {
      const newline = text.indexOf('\n', i);
      push('comment', newline < 0 ? text.length : newline);
    } else if (c === '/' && next === '*') push('comment', scanBlockComment(text, i));
    else if (c === "'") push('string', scanDelimited(text, i, "'", 'string literal'));
    else if ((c === 'N' || c === 'n') && next === "'") push('string', scanDelimited(text, i + 1, "'", 'string literal'));
    else if (c === '[') push('bracket', scanDelimited(text, i, ']', '[bracketed identifier'));
    else if (c === '"') push('quoted', scanDelimited(text, i, '"', '"quoted identifier'));
    else if (c === '`') throw new LexError('backtick quoting is not T-SQL (use [brackets])', i);
    else if (c === '@' && next !== undefined && WORD_PART.test(next === '@' ? text[i + 2] || '' : next)) {
      push('variable', scanWhile(text, i + (next === '@' ? 2 : 1), WORD_PART));
    } else if (/[0-9]/.test(c) || (c === '.' && /[0-9]/.test(next || ''))) push('number', scanNumber(text, i));
    else if (WORD_START.test(c)) push('word', scanWhile(text, i + 1, WORD_PART));
    else if (TWO_CHAR_OPERATORS.has(c + next)) push('operator', i + 2);
    else push('operator', i + 1);
  }
  return tokens;
}

const isTrivia = (token) => token.kind === 'space' || token.kind === 'comment';

// True when `token` is the bare (unquoted) keyword `word`, in any case.
const isWord = (token, word) => token !== undefined && token.kind === 'word' && token.text.toUpperCase() === word;

module.exports = { tokenize, LexError, isTrivia, isWord };
