#!/usr/bin/env bash
# Checks the syntax of the T-SQL collected during a test run.
# Usage: tools/tsql-check/run.sh LOGFILE   (exit 0 all passed, 1 a statement failed, 2 nothing collected)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ $# -ne 1 ]; then
  echo "usage: $0 LOGFILE" >&2
  exit 2
fi
bash "$here/install.sh"
exec node "$here/check.js" "$1"
