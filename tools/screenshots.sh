#!/usr/bin/env bash
# Refreshes the README's pictures in docs/screenshots/: the store run of the end-to-end test,
# on a fresh site under Xvfb, takes them from the real windows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh test_e2e_x11
build_dir=${ORVQRM_BUILD_DIR:-build}
out=$PWD/docs/screenshots
taken=$(mktemp -d)
trap 'rm -rf "$taken"' EXIT
mkdir -p "$out"
ORVQRM_SCREENSHOTS=$taken \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build_dir/tests/test_e2e_x11" \
  --gtest_filter=ProgramFlowTest.RegisterListSearchAndUpdateAtStore
cp "$taken"/Store/*.png "$out"/
ls -l "$out"
