#!/usr/bin/env bash
# Proves the layer check passes the tree as it stands and fails each kind of breach planted in
# a copy of it. Usage: selftest.sh ROOT [QT_WIDGETS_INCLUDE_DIR...]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root=$1
shift
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# check_case NAME EXIT_STATUS TEXT: runs the check on the copy, wants the status and the text.
check_case() {
  local name=$1 want=$2 text=$3 output status
  output=$(node "$here/check.js" "$scratch" "${widgets[@]}" 2>&1)
  status=$?
  if [ "$status" -ne "$want" ] || ! grep -qF -- "$text" <<<"$output"; then
    echo "FAIL $name: wanted exit $want and \"$text\", got exit $status:"
    sed 's/^/    /' <<<"$output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
fresh_copy() {
  rm -rf "$scratch/src"
  cp -r "$root/src" "$scratch/src"
  cp "$root/README.md" "$scratch/README.md"
}
widgets=("$@")

fresh_copy
check_case "the tree as it stands passes" 0 " 0 problems"

fresh_copy
sed -i '1a #include "data/DbError.h"' "$scratch/src/base/TextHelpers.cpp"
check_case "base including from data fails" 1 "base includes data/DbError.h from a higher layer"

fresh_copy
sed -i '1a #include "shell/StartupSequence.h"' "$scratch/src/services/worktables/WorkTable.cpp"
check_case "services including from shell fails" 1 "includes shell/StartupSequence.h from a higher layer"

fresh_copy
sed -i '1a #include "dbmaint/SchemaMaintenance.h"' "$scratch/src/security/SysLogIn.cpp"
sed -i 's/^orv_layer(orv_security security /orv_layer(orv_security security orv_dbmaint /' "$scratch/src/CMakeLists.txt"
check_case "the log-in including the schema maintenance of its own floor fails" 1 "security includes dbmaint/SchemaMaintenance.h from its own floor"

fresh_copy
sed -i 's/^    base  <-  data, ui  <-  catalogue  <-  services  <-  /    base  <-  data, ui  <-  services  <-  catalogue  <-  /' "$scratch/README.md"
check_case "the floors are the README's" 1 "services includes catalogue/MemberFamily.h from a higher layer"

fresh_copy
sed -i '1a #include <QLabel>' "$scratch/src/data/ErrorLog.cpp"
check_case "logic including a widget header fails" 1 "logic includes the widget header <QLabel>"

fresh_copy
sed -i '1a #include "ui/TfrmCMN001.h"' "$scratch/src/base/Cursor.cpp"
sed -i 's/^orv_layer(orv_base base /orv_layer(orv_base base orv_ui /' "$scratch/src/CMakeLists.txt"
check_case "logic including a window fails" 1 "logic includes the window header ui/TfrmCMN001.h"

fresh_copy
sed -i 's/^orv_layer(orv_dbmaint dbmaint /orv_layer(orv_dbmaint dbmaint orv_services /' "$scratch/src/CMakeLists.txt"
check_case "a link without an include fails" 1 "orv_dbmaint links orv_services with no include behind it"

fresh_copy
sed -i '1a #include "members/MemberList.h"' "$scratch/src/services/worktables/WorkTable.cpp"
check_case "an include without a link fails" 1 "orv_services includes members/MemberList.h but does not link orv_members"

fresh_copy
sed -i '1a #include "members/MemberList.h"' "$scratch/src/services/worktables/WorkTable.cpp"
sed -i '1a #include "services/worktables/WorkTable.h"' "$scratch/src/members/MemberList.cpp"
sed -i 's/^orv_layer(orv_members members /orv_layer(orv_members members orv_services /; s/^orv_layer(orv_services services /orv_layer(orv_services services orv_members /' "$scratch/src/CMakeLists.txt"
check_case "libraries linking each other fail" 1 "libraries link both ways"

fresh_copy
mkdir "$scratch/src/members/cards"
printf '#pragma once\n#include "data/DbError.h"\n' >"$scratch/src/members/cards/Card.h"
echo 'orv_layer(orv_member_cards members/cards orv_data)' >>"$scratch/src/CMakeLists.txt"
check_case "a library without sources fails" 1 "orv_member_cards: a library without sources"

[ "$failures" -eq 0 ] || { echo "$failures self-test case(s) failed"; exit 1; }
