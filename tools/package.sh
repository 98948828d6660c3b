#!/usr/bin/env bash
# Builds the Debian package of both programs: build/package/orvqrm_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh orvQRM orvqrm-admin man_pages package_docs
build_dir=${ORVQRM_BUILD_DIR:-build}
(cd "$build_dir" && cpack -G DEB -B "$PWD/package" >/dev/null)
ls "$build_dir"/package/orvqrm_*.deb
