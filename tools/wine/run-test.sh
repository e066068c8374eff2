#!/usr/bin/env bash
# Runs one Windows test executable under Wine: run-test.sh <exe> [args...]
# CTest sets SV_WINE_BUILD_DIR, and SV_WINVER where the test needs another Windows version.
# Each test gets a fresh shared state of the simulated adapter unless it names one
# (SV_SIM_STATE).
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"
sv_wine_prefix_init
if [ -n "${SV_WINVER:-}" ]; then
    sv_wine_set_version "$(basename "$1")" "$SV_WINVER"
fi
# Wine's own service processes (services.exe, explorer.exe) outlive the test and would hold
# CTest's output pipe open: they get a file instead, which is shown once the test ends.
output=$(mktemp "${TMPDIR:-/tmp}/sv-wine-test.XXXXXX")
sv_sim_state_fresh || exit 1
wine "$@" >"$output" 2>&1 </dev/null
rc=$?
sv_sim_state_remove
cat "$output"
rm -f "$output"
exit $rc
