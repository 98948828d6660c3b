#!/usr/bin/env bash
# Installs what is missing, builds, makes the embedded site on first use and starts the program in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
build_dir=${ORVQRM_BUILD_DIR:-build}
site=${ORVQRM_SITE:-$PWD/site}
if [ ! -f "$site/orvQRM.ini" ]; then
  "$build_dir/app/orvqrm-admin" init-site "$site"
else
  # A site made by an older build is brought up to this one (its rows are kept).
  (cd "$site" && "$OLDPWD/$build_dir/app/orvqrm-admin" upgrade-schema >/dev/null) ||
    echo "The site in $site could not be brought up to date; see $site/SQL/." >&2
fi
cd "$site"
exec "$OLDPWD/$build_dir/app/orvQRM" "$@"
