#!/usr/bin/env bash
# Runs every test of a build through CTest, then the T-SQL check of the statements they sent.
# Usage: tools/test-run/run.sh BUILD_DIR. Fails when a test fails or the check fails or cannot
# run (no node, nothing collected).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build_dir=$1

# A test run never rewrites the reviewed golden files, whatever the environment says.
unset ORVQRM_UPDATE_GOLDEN
export QT_QPA_PLATFORM=offscreen
export ORVQRM_TSQL_LOG="$(cd "$build_dir" && pwd)/tsql-statements.jsonl"
rm -f "$ORVQRM_TSQL_LOG"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 300

bash "$here/../tsql-check/run.sh" "$ORVQRM_TSQL_LOG"
