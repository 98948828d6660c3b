'use strict';
// node-sql-parser's T-SQL grammar is built on a looser common grammar: it reads unknown
// words as procedure calls and takes some MySQL and SQLite syntax. These rules reject, on
// the parser's result, what SQL Server would not take; each names the construct.

const STATEMENT_KINDS = new Set(['select', 'insert', 'update', 'delete', 'create', 'alter', 'drop', 'if']);
const IF_BRANCH_KINDS = new Set(['select', 'insert', 'update', 'delete']);

// Problems anywhere in the tree. `fallbacks` collects the words the parser could only read
// as procedure calls.
function treeProblems(node, problems, fallbacks) {
  if (Array.isArray(node)) {
    node.forEach((child) => treeProblems(child, problems, fallbacks));
    return;
  }
  if (node === null || typeof node !== 'object') return;
  if (node.type === 'assign' && node.left && node.left.type === 'var') fallbacks.push(`"${node.left.name}"`);
  if (node.type === 'binary_expr' && (node.operator === '||' || node.operator === '&&')) {
    problems.push(`operator ${node.operator} is not T-SQL`);
  }
  if (node.limit && Array.isArray(node.limit.value) && node.limit.value.length > 0) {
    problems.push('LIMIT is not T-SQL (use TOP, or OFFSET ... FETCH)');
  }
  Object.values(node).forEach((child) => treeProblems(child, problems, fallbacks));
}

function createProblems(ast, problems) {
  if (ast.keyword !== 'table' && ast.keyword !== 'index') {
    problems.push(`CREATE ${String(ast.keyword).toUpperCase()} is not covered by this check`);
  }
  if (ast.if_not_exists) problems.push('CREATE ... IF NOT EXISTS is not T-SQL');
  if (ast.table_options && ast.table_options.length) problems.push('table options after CREATE TABLE (...) are not T-SQL');
  for (const definition of ast.create_definitions || []) {
    if (definition.comment) problems.push('column COMMENT is not T-SQL');
    const suffix = (definition.definition && definition.definition.suffix) || [];
    if (Array.isArray(suffix) && suffix.some((s) => /^(UNSIGNED|ZEROFILL)$/i.test(String(s)))) {
      problems.push(`${suffix.join(' ')} is not T-SQL`);
    }
  }
}

// ALTER TABLE takes ADD column | ADD CONSTRAINT, ALTER COLUMN, DROP COLUMN | DROP CONSTRAINT.
function alterProblems(ast, problems) {
  if (ast.keyword !== 'table') problems.push(`ALTER ${String(ast.keyword).toUpperCase()} is not covered by this check`);
  for (const action of ast.expr || []) {
    const keyword = action.keyword ? String(action.keyword).toUpperCase() : '';
    const form = `${action.action} ${action.resource}`;
    if (form === 'add column' && keyword === 'COLUMN') problems.push('ADD COLUMN is not T-SQL (ALTER TABLE t ADD [c] type)');
    else if (form === 'alter column' && keyword !== 'COLUMN') problems.push('ALTER without COLUMN is not T-SQL (ALTER COLUMN [c] type)');
    else if (!['add column', 'add constraint', 'alter column', 'drop column', 'drop constraint'].includes(form)) {
      problems.push(`ALTER TABLE ... ${String(action.action).toUpperCase()} ${String(action.resource).toUpperCase()} is not covered by this check`);
    }
  }
}

function statementProblems(ast, kinds, problems) {
  if (Array.isArray(ast)) {
    if (ast.length > 1) problems.push(`read as ${ast.length} statements, expected one (statements end with ";")`);
    return;
  }
  if (!ast || !kinds.has(ast.type)) {
    problems.push(`${ast ? `a ${String(ast.type).toUpperCase()} statement` : 'an empty statement'} is not covered by this check here`);
    return;
  }
  if (ast.type === 'create') createProblems(ast, problems);
  if (ast.type === 'alter') alterProblems(ast, problems);
  if (ast.type === 'drop' && ast.keyword !== 'table' && ast.keyword !== 'index') {
    problems.push(`DROP ${String(ast.keyword).toUpperCase()} is not covered by this check`);
  }
  if (ast.type === 'if') {
    const branch = (wrapped, name) => {
      if (!wrapped || Array.isArray(wrapped) || !wrapped.ast) problems.push(`IF without a statement ${name}`);
      else statementProblems(wrapped.ast, IF_BRANCH_KINDS, problems);
    };
    branch(ast.if_expr, 'after its condition');
    if (ast.else_expr) branch(ast.else_expr, 'after ELSE');
  }
}

// Returns the problems of a parsed statement; empty when there are none.
function astProblems(ast) {
  const problems = [];
  const fallbacks = [];
  statementProblems(ast, STATEMENT_KINDS, problems);
  treeProblems(ast, problems, fallbacks);
  if (fallbacks.length) {
    problems.unshift(`not valid syntax: the parser could read it only as calls of procedures named ${fallbacks.join(', ')}`);
  }
  return [...new Set(problems)];
}

module.exports = { astProblems };
