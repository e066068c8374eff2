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
crashes=$(find "$work" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' \) | wc -l)
echo "$name: ${inputs:-0} inputs, ${speed:-0} exec/s, $crashes crashes"
if [ $rc -ne 0 ] || [ "$crashes" -ne 0 ]; then
    grep -E -A12 '^==[0-9]+==ERROR|runtime error' "$work/log" | head -30
    find "$work" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) \
        -printf 'input kept: %p\n'
    exit 1
fi
