#!/usr/bin/env bash
# Proves the test command ignores ORVQRM_UPDATE_GOLDEN and fails when the T-SQL check cannot
# run, with a stand-in for ctest that records what it was given and writes the statement log;
# given a test program (its path as the first argument), also that a filter matching none of its
# tests fails it while a filter matching one passes.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
mkdir -p "$scratch/build" "$scratch/bin" "$scratch/bare"

# The stand-in ctest: notes the golden setting, then writes $STATEMENTS into the log.
cat >"$scratch/bin/ctest" <<'STANDIN'
#!/usr/bin/env bash
echo "${ORVQRM_UPDATE_GOLDEN-unset}" >"$RECORD"
printf '%s' "$STATEMENTS" >"$ORVQRM_TSQL_LOG"
STANDIN
chmod +x "$scratch/bin/ctest"
# A PATH with the stand-in and the few tools the scripts use, but no node.
cp "$scratch/bin/ctest" "$scratch/bare/ctest"
for tool in bash dirname rm nproc; do ln -s "$(command -v "$tool")" "$scratch/bare/$tool"; done

# run_case NAME WANT PATH STATEMENTS: runs the test command's second half, wants its status.
run_case() {
  local name=$1 want=$2 path=$3 statements=$4 output status
  output=$(PATH="$path" RECORD="$scratch/record" STATEMENTS="$statements" ORVQRM_UPDATE_GOLDEN=1 \
    bash "$here/run.sh" "$scratch/build" 2>&1)
  status=$?
  if { [ "$want" = 0 ] && [ "$status" -ne 0 ]; } || { [ "$want" != 0 ] && [ "$status" -eq 0 ]; }; then
    echo "FAIL $name: wanted exit ${want/1/non-zero}, got $status:"
    sed 's/^/    /' <<<"$output"
    failures=$((failures + 1))
  elif [ "$(cat "$scratch/record" 2>/dev/null)" != unset ]; then
    echo "FAIL $name: the tests saw ORVQRM_UPDATE_GOLDEN=$(cat "$scratch/record" 2>/dev/null)"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
  rm -f "$scratch/record"
}

good='{"sql":"SELECT 1"}'
run_case "a good run passes, golden files untouched" 0 "$scratch/bin:$PATH" "$good"
run_case "no statement collected fails" 1 "$scratch/bin:$PATH" ""
run_case "a bad statement fails" 1 "$scratch/bin:$PATH" '{"sql":"SELECT FROM WHERE"}'
run_case "no node to check with fails" 1 "$scratch/bare" "$good"

# filter_case NAME WANT FILTER: runs the test program with the filter, wants its status.
filter_case() {
  local name=$1 want=$2 filter=$3 output status
  output=$("$program" --gtest_filter="$filter" 2>&1)
  status=$?
  if { [ "$want" = 0 ] && [ "$status" -ne 0 ]; } || { [ "$want" != 0 ] && [ "$status" -eq 0 ]; }; then
    echo "FAIL $name: wanted exit ${want/1/non-zero}, got $status:"
    tail -n 5 <<<"$output" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

program=${1-}
if [ -n "$program" ]; then
  # The first test the program lists: "Suite." on a line of its own, then "  Name".
  first=$("$program" --gtest_list_tests | awk '/^[^ ]/ { suite = $1; next } { print suite $1; exit }')
  filter_case "a filter matching one test passes" 0 "$first"
  filter_case "a filter matching no test fails" 1 "NoSuchSuite.NoSuchTest"
fi

[ "$failures" -eq 0 ] || { echo "$failures self-test case(s) failed"; exit 1; }
