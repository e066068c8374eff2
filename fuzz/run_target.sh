#!/usr/bin/env bash
# Runs one fuzzer from its seed corpus and prints "NAME: N inputs, E exec/s, C crashes".
# New inputs go to a corpus in WORK that starts empty on every run, so only the seeds and what
# this run finds are tried; a crashing input is kept in WORK. Exits non-zero on a crash.
# Usage: run_target.sh NAME BINARY SEEDS DICT|- WORK [libFuzzer options...]
set -u
name=$1 binary=$2 seeds=$3 dict=$4 work=$5
shift 5
rm -rf "$work"
mkdir -p "$work/corpus"
options=("$@" -print_final_stats=1 -artifact_prefix="$work/")
[ "$dict" != - ] && options+=(-dict="$dict")
"$binary" "${options[@]}" "$work/corpus" "$seeds" >"$work/log" 2>&1
rc=$?
inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log" | tail -1)
kept=$(find "$work" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \))
crashes=$(printf '%s' "$kept" | grep -c .)
echo "$name: ${inputs:-0} inputs, ${speed:-0} exec/s, $crashes crashes"
if [ $rc -ne 0 ] || [ "$crashes" -ne 0 ]; then
    # The report, from the sanitizer's first line to its summary.
    awk '/==ERROR|runtime error/ { p = 1 } p && n++ < 30 { print } p && /^SUMMARY:/ { exit }' "$work/log"
    [ -n "$kept" ] && printf 'input kept: %s\n' $kept || tail -5 "$work/log"
    exit 1
fi
