#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Idempotent: apt-get runs only when something is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc
  libsqlite3-dev sqlite3
  unixodbc unixodbc-dev odbcinst tdsodbc libsqliteodbc
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libxcb1-dev x11-utils
  nodejs npm
  # the Debian package and its check: dpkg-shlibdeps, the manual pages, the desktop entry
  dpkg-dev man-db desktop-file-utils
  # the accessibility test: the AT-SPI bus and a reader of it
  dbus dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  # nodejs/npm may come from another repository that ships npm inside nodejs
  if [ "$p" = npm ] && command -v npm >/dev/null 2>&1; then continue; fi
  if [ "$p" = nodejs ] && command -v node >/dev/null 2>&1; then continue; fi
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The T-SQL check's pinned npm modules, installed here once: tests that run the check side by
# side must not each reinstall them under the other's feet.
bash "$(dirname "$0")/tsql-check/install.sh"
