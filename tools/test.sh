#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, then checks the T-SQL the tests produced.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
bash tools/test-run/run.sh "${ORVQRM_BUILD_DIR:-build}"

# The Debian package: built, unpacked into a temporary root, its programs started.
bash tools/package-check.sh
