#!/usr/bin/env bash
# Installs the checker's pinned npm dependencies when they are missing or not the pinned ones.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  echo "tsql-check: node and npm are needed (tools/install-deps.sh installs them)" >&2
  exit 2
fi
wanted=$(node -p "require('$here/package.json').dependencies['node-sql-parser']")
installed=$(node -p "try { require('$here/node_modules/node-sql-parser/package.json').version } catch { '' }")
if [ "$wanted" != "$installed" ]; then
  (cd "$here" && npm ci --silent --no-audit --no-fund)
fi
