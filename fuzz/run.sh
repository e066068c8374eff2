#!/usr/bin/env bash
# Builds the fuzz tree and runs every fuzzer for SECONDS (default 60) each, one line per
# target; exits non-zero when any target crashed, its input kept under <fuzz tree>/run/NAME.
# Usage: [SV_BUILD_ROOT=dir] fuzz/run.sh [SECONDS]
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
seconds=${1:-60}
export CCACHE_BASEDIR="$root"
tree="${SV_BUILD_ROOT:-$root/build}/fuzz"
mkdir -p "$tree"
"$here/build.sh" "$tree" >"$tree/build.log" 2>&1 || { echo "fuzz build failed (see $tree/build.log)"; exit 1; }
status=0
while read -r name binary seeds dict; do
    "$here/run_target.sh" "$name" "$binary" "$seeds" "$dict" "$tree/run/$name" -max_total_time="$seconds" ||
        status=1
done <"$tree/targets.txt"
exit $status
