#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, then checks the T-SQL the tests produced.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
build_dir=${ORVQRM_BUILD_DIR:-build}

export QT_QPA_PLATFORM=offscreen
export ORVQRM_TSQL_LOG="$PWD/$build_dir/tsql-statements.jsonl"
rm -f "$ORVQRM_TSQL_LOG"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 300

if [ -x tools/tsql-check/run.sh ]; then
  bash tools/tsql-check/run.sh "$ORVQRM_TSQL_LOG"
fi

# The Debian package: built, unpacked into a temporary root, its programs started.
bash tools/package-check.sh
