#!/usr/bin/env bash
# Configures and builds into build/ (or $ORVQRM_BUILD_DIR): every target, or the targets named.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ORVQRM_BUILD_DIR:-build}
launcher=()
# Rebuilds of the same sources in another checkout come from the compiler cache.
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  # Debug builds would otherwise hash the checkout's folder and miss every time in a new clone;
  # the price is a debug-info working folder that may name the checkout that filled the cache.
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
