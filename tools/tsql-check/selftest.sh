#!/usr/bin/env bash
# Proves the T-SQL check passes good statements of every form the SQL Server dialect writes
# and fails bad ones, each on its own.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/install.sh" || exit 1
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect NAME EXIT_STATUS SUMMARY_LINE LOGFILE
expect() {
  local name=$1 status=$2 summary=$3 log=$4 output actual
  output=$(node "$here/check.js" "$log" 2>&1)
  actual=$?
  if [ "$actual" -ne "$status" ] || ! grep -qxF -- "$summary" <<<"$output"; then
    echo "FAIL $name: wanted exit $status and \"$summary\", got exit $actual:"
    sed 's/^/    /' <<<"$output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# 43 texts, 48 statements: three batches of two, one batch of three, one repeated statement.
expect "good statements pass" 0 "47 statements checked, 0 failed" "$here/fixtures/good.jsonl"

# Every line of bad.jsonl is one bad statement; each must fail by itself.
bad_count=$(grep -c . "$here/fixtures/bad.jsonl")
expect "each bad statement fails" 1 "$bad_count statements checked, $bad_count failed" "$here/fixtures/bad.jsonl"
reported=$(node "$here/check.js" "$here/fixtures/bad.jsonl" | grep -o '^FAILED (log line [0-9]*)' | grep -o '[0-9]*')
for line in $(seq 1 "$bad_count"); do
  grep -qx "$line" <<<"$reported" || echo "    passed although bad: $(sed -n "${line}p" "$here/fixtures/bad.jsonl")"
done

printf '%s\n' '{"sql":"SELECT 1 ;\r\nSELECT FROM WHERE ;\r\nSELECT 2 ;"}' >"$scratch/batch.jsonl"
expect "a bad statement inside a batch fails" 1 "3 statements checked, 1 failed" "$scratch/batch.jsonl"

printf '%s\n' '{"sql":"SELECT 1"}' '{"sql":"SELECT 2", "cut' >"$scratch/torn.jsonl"
expect "a torn log line fails" 1 "2 statements checked, 1 failed" "$scratch/torn.jsonl"

: >"$scratch/empty.jsonl"
expect "an empty log fails" 2 "0 statements checked, 0 failed" "$scratch/empty.jsonl"

output=$(bash "$here/run.sh" "$scratch/missing.jsonl" 2>&1)
if [ $? -eq 2 ]; then echo "ok   a missing log fails"; else echo "FAIL a missing log fails: $output"; failures=$((failures + 1)); fi

[ "$failures" -eq 0 ] || { echo "$failures self-test case(s) failed"; exit 1; }
