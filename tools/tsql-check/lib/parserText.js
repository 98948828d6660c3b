'use strict';
// Builds the text handed to node-sql-parser from a statement's tokens. The lexer above
// follows T-SQL's rules, the parser's own lexer is looser (it reads a backslash inside a
// literal as an escape, and knows neither ]] inside brackets nor nested comments), so
// what the lexer already proved is handed over in a shape both agree on: every literal
// becomes 's' (N's'), "]]" inside brackets becomes "__", a comment becomes a blank.
// Syntax does not depend on what a literal holds.

function parserTokenText(token) {
  switch (token.kind) {
    case 'string':
      return /^n/i.test(token.text) ? "N's'" : "'s'";
    case 'bracket':
      return token.text.slice(0, -1).replace(/]]/g, '__') + ']';
    case 'quoted':
      return token.text.slice(0, -1).replace(/""/g, '__') + '"';
    case 'comment':
      return ' ';
    default:
      return token.text;
  }
}

// Returns {text, toOriginal(offset)}: the parser's text and a map from an offset in it
// back to the statement's own text, for error positions.
function parserText(tokens) {
  let text = '';
  const spans = [];
  for (const token of tokens) {
    const piece = parserTokenText(token);
    spans.push({ from: text.length, to: text.length + piece.length, original: token.start, originalEnd: token.end });
    text += piece;
  }
  const toOriginal = (offset) => {
    const span = spans.find((s) => offset >= s.from && offset < s.to) || spans[spans.length - 1];
    if (!span) return 0;
    if (offset >= span.to) return span.originalEnd;
    return Math.min(span.original + (offset - span.from), Math.max(span.original, span.originalEnd - 1));
  };
  return { text, toOriginal };
}

module.exports = { parserText };
