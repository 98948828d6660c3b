#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and starts what it installed:
# orvqrm-admin --help and init-site, then orvQRM on Xvfb in that fresh site up to its log-in
# window. The installed program must keep its working folders in the user's state folder
# (owner-only) and write nothing beside itself. Fails the run when any of it fails.
#   tools/package-check.sh [PACKAGE.deb]    (without it, tools/package.sh builds one)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ORVQRM_BUILD_DIR:-build}
deb=${1:-$(bash tools/package.sh | tail -1)}  # or the package given
scratch=$(mktemp -d)
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "package check: $*" >&2; exit 1; }

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/orvQRM usr/bin/orvqrm-admin usr/bin/orvqrm-desktop \
    usr/share/applications/orvqrm.desktop usr/share/icons/hicolor/scalable/apps/orvqrm.svg \
    usr/share/man/man1/orvQRM.1.gz usr/share/man/man1/orvqrm-admin.1.gz \
    usr/share/doc/orvqrm/copyright usr/share/doc/orvqrm/changelog.gz \
    usr/share/doc/orvqrm/README.md.gz; do
  [ -e "$root/$file" ] || fail "the package lacks /$file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6sql6-sqlite qt6-qpa-plugins libsqlite3-0; do
  grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/orvqrm.desktop"
fi
manual=$(man -l "$root/usr/share/man/man1/orvqrm-admin.1.gz" 2>/dev/null)
grep -q "COMMAND --help" <<<"$manual" || fail "the orvqrm-admin manual page does not read"
# The changelog's newest entry is the packaged version: a new version needs its entry.
doc=$root/usr/share/doc/orvqrm
gzip -dc "$doc/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] ||
  fail "the changelog's newest entry is $changelog_version, the package $(dpkg-deb -f "$deb" Version)"
grep -q "^Files: \*" "$doc/copyright" || fail "the copyright file names no files"
# Whole outputs are read before grep: under pipefail, grep -q leaving early would fail the
# writer on a full pipe.
readme=$(gzip -dc "$doc/README.md.gz")
grep -q "^# orvQRM" <<<"$readme" || fail "the packaged README does not read"

# A new user: an empty home, no settings.
export HOME=$scratch/home
mkdir -p "$HOME"
unset ORVQRM_WORK_FOLDER XDG_STATE_HOME
admin=$root/usr/bin/orvqrm-admin
admin_help=$("$admin" --help)
grep -q "^Usage: orvqrm-admin" <<<"$admin_help" || fail "orvqrm-admin --help"
export_help=$("$admin" export-members --help)
grep -q "export-members" <<<"$export_help" || fail "orvqrm-admin export-members --help"
"$admin" init-site "$scratch/site" >/dev/null || fail "orvqrm-admin init-site"
# The manual page and import-members --help name every column an export writes, and the date
# format.
header=$(cd "$scratch/site" && "$admin" export-members 2>/dev/null | head -1 | tr -d '\r')
[ -n "$header" ] || fail "orvqrm-admin export-members wrote no header"
import_help=$("$admin" import-members --help)
for column in ${header//,/ } yyyy/mm/dd; do
  grep -qw -- "$column" <<<"$manual" || fail "the manual page does not name $column"
  grep -qw -- "$column" <<<"$import_help" || fail "import-members --help does not name $column"
done

before=$(ls -A "$root/usr/bin")
log=$scratch/program.log
(
  cd "$scratch/site"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1" >"$2" 2>&1 &
    pid=$!
    for _ in $(seq 1 100); do
      # The log-in dialog, captioned "Member Registration", in front of the main window.
      if xwininfo -root -tree | grep -q "\"Member Registration\": (\"orvQRM\""; then
        kill "$pid"; wait "$pid" 2>/dev/null; exit 0
      fi
      kill -0 "$pid" 2>/dev/null || exit 3
      sleep 0.3
    done
    kill "$pid"; exit 4' bash "$root/usr/bin/orvQRM" "$log"
) || { cat "$log" >&2; fail "the installed orvQRM did not reach its log-in window"; }

state=$HOME/.local/state/orvqrm
for folder in SQL LOGS Session Temp; do
  [ -d "$state/$folder" ] || fail "no $state/$folder"
done
[ "$(stat -c %a "$state")" = 700 ] || fail "$state is not the owner's only"
[ "$(ls -A "$root/usr/bin")" = "$before" ] || fail "the program wrote beside itself"
echo "package check: $(basename "$deb") installs and starts"
