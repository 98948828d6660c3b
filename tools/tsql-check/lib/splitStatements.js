'use strict';
// Splits a batch into its statements at every ";" that is code, not part of a string
// literal, an identifier or a comment. Pieces holding nothing but blanks and comments
// are dropped.
const { tokenize, LexError, isTrivia } = require('./tokenize');

// Tokens of the batch; when the lexer gives up (say, an unterminated literal) the tokens
// before that point, so that the statement it stopped in runs to the end of the batch and
// fails on its own when it is checked.
function tokensUpToLexError(batch) {
  try {
    return tokenize(batch);
  } catch (error) {
    if (!(error instanceof LexError)) throw error;
    return tokenize(batch.slice(0, error.offset));
  }
}

// Returns the statements' texts, trimmed, in order.
function splitStatements(batch) {
  const tokens = tokensUpToLexError(batch);
  const statements = [];
  let from = 0;
  let code = false;
  const close = (end) => {
    if (code) statements.push(batch.slice(from, end).trim());
    code = false;
  };
  for (const token of tokens) {
    if (token.kind === 'operator' && token.text === ';') {
      close(token.start);
      from = token.end;
    } else if (!isTrivia(token)) {
      code = true;
    }
  }
  const lastEnd = tokens.length ? tokens[tokens.length - 1].end : 0;
  if (lastEnd < batch.length) code = true; // the lexer stopped early: keep the rest to fail
  close(batch.length);
  return statements;
}

module.exports = { splitStatements };
