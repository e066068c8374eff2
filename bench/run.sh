#!/usr/bin/env bash
# Builds the benchmarks and runs them: bench/run.sh [psk|startup|idle|profile-save ...], all of
# them when none is named. Each prints our figure, the floor measured in the same run and the
# ratio ours/floor. The trees live under SV_BUILD_ROOT (default build/): bench (native,
# optimised, no sanitizers) and bench-win64 (Windows, optimised), with a Wine prefix of their own.
#   SV_BENCH_RUNS          start-up runs of each program (default 10)
#   SV_BENCH_IDLE_SECONDS  idle measurement of each program (default 60)
#   SV_BENCH_IDLE_SETTLE   seconds a program runs before its idle measurement (default 15)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
. tools/prerequisites.sh

build_root="${SV_BUILD_ROOT:-$root/build}"
native="$build_root/bench"
win="$build_root/bench-win64"
runs="${SV_BENCH_RUNS:-10}"
idle_seconds="${SV_BENCH_IDLE_SECONDS:-60}"
idle_settle="${SV_BENCH_IDLE_SETTLE:-15}"
program=T914-V3-VEV7.exe
floor=min_window.exe
# The idle program links at start to the default scenario's open network through a stored
# profile: the key names the folder the program runs from and its adapter's driver path.
seed_args=(bin 'C:\Windows\System32\drivers\t914v3.sys' CafeFree)
seed_key='HKLM\Software\SvWLan\bin\Profile'
export CCACHE_BASEDIR="$root"

all="psk startup idle profile-save"
selected="${*:-$all}"
for name in $selected; do
    case " $all " in *" $name "*) ;; *) echo "unknown benchmark: $name (known: $all)" >&2; exit 2 ;; esac
done
wanted() { case " $selected " in *" $1 "*) return 0 ;; *) return 1 ;; esac; }

run_psk() {
    sv_install_packages g++ cmake ninja-build libssl-dev googletest
    [ -f "$native/build.ninja" ] ||
        cmake -S . -B "$native" -G Ninja -DSV_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$native" --target psk_bench >/dev/null
    echo "== psk: passphrase to PSK"
    "$native/bench/psk_bench"
}

# The Windows tree, its prefix on a private X screen (so windows are really shown) and a warm
# wineserver; undone when the script ends.
wine_ready=
wine_setup() {
    [ -n "$wine_ready" ] && return 0
    sv_install_prerequisites
    [ -f "$win/build.ninja" ] ||
        cmake -S . -B "$win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
    cmake --build "$win" -j "$(nproc)" --target T914-V3-VEV7 SvlLib NetAddrLib DevScanLib simworld SvlICS \
        first_window min_window profile_save_bench seed_profile >/dev/null
    export SV_WINE_BUILD_DIR="$win" SV_WINE_PREFIX_NAME=wineprefix-bench
    . tools/wine/env.sh
    export SV_SIM_SCENARIO="$root/sim/scenarios/default.ini"
    # Xvfb picks a free display and writes its number once it is ready.
    local waited=0
    display_file=$(mktemp "${TMPDIR:-/tmp}/sv-bench-display.XXXXXX")
    Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 5>"$display_file" >/dev/null 2>&1 &
    xvfb=$!
    trap 'sv_wine_server_stop; kill $xvfb 2>/dev/null || true; rm -f "$display_file"' EXIT
    while [ ! -s "$display_file" ]; do
        ((waited++ < 100)) || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    export DISPLAY=":$(cat "$display_file")"
    sv_wine_prefix_init x11
    sv_wine_server_start
    # What earlier runs of the program stored would change its start: each run begins without.
    sv_wine_reg delete 'HKLM\Software\SvWLan' /f || true
    wine_ready=1
}

# Runs wine with a fresh state of the simulated adapter, so every run starts from the scenario.
wine_fresh() {
    local state rc=0
    state=$(mktemp -d "${TMPDIR:-/tmp}/sv-bench-state.XXXXXX")
    SV_SIM_STATE="Z:$state" wine "$@" || rc=$?
    rm -rf "$state"
    return $rc
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

run_startup() {
    wine_setup
    echo "== startup: process start to first visible window, $runs runs each, interleaved"
    # One unmeasured run of each, so both find the files and the server warm.
    wine_fresh "$win/bench/first_window.exe" "$program" >/dev/null
    wine_fresh "$win/bench/first_window.exe" "$floor" >/dev/null
    local ours=() floors=() i
    for ((i = 0; i < runs; i++)); do
        ours+=("$(wine_fresh "$win/bench/first_window.exe" "$program" | tr -d '\r')")
        floors+=("$(wine_fresh "$win/bench/first_window.exe" "$floor" | tr -d '\r')")
    done
    local our_median floor_median
    our_median=$(printf '%s\n' "${ours[@]}" | median)
    floor_median=$(printf '%s\n' "${floors[@]}" | median)
    echo "ours ($program): ${ours[*]} ms"
    echo "floor ($floor): ${floors[*]} ms"
    awk -v o="$our_median" -v f="$floor_median" -v n="$runs" 'BEGIN {
        printf "ours:  %8.1f ms (median of %d)\nfloor: %8.1f ms (median of %d)\nratio ours/floor: %.2f\n", o, n, f, n, o / f
    }'
}

# Linux ids of the processes of this prefix whose command's file name matches the regex $1.
prefix_pids() {
    local dir pid
    for dir in /proc/[0-9]*; do
        pid=${dir#/proc/}
        tr '\0' '\n' 2>/dev/null <"$dir/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        tr '\0' ' ' 2>/dev/null <"$dir/cmdline" | awk '{ print $1 }' | grep -qE "(^|[/\\])$1\$" && echo "$pid"
    done
}
# User plus system CPU time of the processes, in clock ticks (all their threads).
cpu_ticks() {
    local pid total=0 fields
    for pid in "$@"; do
        fields=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null) || continue
        total=$((total + $(echo "$fields" | awk '{ print $12 + $13 }')))
    done
    echo $total
}

# Starts $1 (the program with a stored profile, so its adapter is linked), lets it settle, and prints the CPU share of one core it and the wineserver use
# over idle_seconds, in thousandths of a percent: "<program> <wineserver>". The simulated
# libraries' journal tells, on stderr, how many driver calls the program made meanwhile.
idle_share() {
    local exe=$1 state pids server before_p before_s after_p after_s calls_before calls_after hz
    state=$(mktemp -d "${TMPDIR:-/tmp}/sv-bench-state.XXXXXX")
    if [ "$exe" = "$program" ]; then
        wine "$win/bench/seed_profile.exe" "${seed_args[@]}" || { rm -rf "$state"; return 1; }
    fi
    SV_SIM_STATE="Z:$state" SV_SIM_JOURNAL="Z:$state/journal.txt" wine "$win/bin/$exe" >/dev/null 2>&1 &
    sleep "$idle_settle"
    pids=$(prefix_pids "${exe//./\\.}")
    server=$(prefix_pids 'wineserver[0-9]*')
    [ -n "$pids" ] || { echo "$exe is not running" >&2; rm -rf "$state"; return 1; }
    hz=$(getconf CLK_TCK)
    calls_before=$(cat "$state/journal.txt" 2>/dev/null | wc -l)
    before_p=$(cpu_ticks $pids)
    before_s=$(cpu_ticks $server)
    sleep "$idle_seconds"
    after_p=$(cpu_ticks $pids)
    after_s=$(cpu_ticks $server)
    calls_after=$(cat "$state/journal.txt" 2>/dev/null | wc -l)
    if [ "$exe" = "$program" ]; then
        echo "$exe: $((calls_after - calls_before)) driver calls during the measurement;" \
            "the last media status (1: linked): $(grep -a 'SV_GetStatusMediaStatus' "$state/journal.txt" | tail -1 | tr -d '\r')" >&2
    fi
    # Ends the program with the server; a new warm one serves the next measurement.
    sv_wine_server_stop
    sv_wine_server_start
    [ "$exe" = "$program" ] && sv_wine_reg delete "$seed_key" /f
    rm -rf "$state"
    echo "$(((after_p - before_p) * 100000 / (hz * idle_seconds))) $(((after_s - before_s) * 100000 / (hz * idle_seconds)))"
}

run_idle() {
    wine_setup
    echo "== idle: CPU share of one core over $idle_seconds s after $idle_settle s of settling"
    local ours floors
    read -r -a ours <<<"$(idle_share "$program")"
    read -r -a floors <<<"$(idle_share "$floor")"
    # Shares are in thousandths of a percent of one core.
    awk -v p="${ours[0]}" -v ps="${ours[1]}" -v f="${floors[0]}" -v fs="${floors[1]}" 'BEGIN {
        printf "ours:  program %.3f%%, wineserver %.3f%%, together %.3f%%\n", p / 1000, ps / 1000, (p + ps) / 1000
        printf "floor: program %.3f%%, wineserver %.3f%%, together %.3f%%\n", f / 1000, fs / 1000, (f + fs) / 1000
        if (f + fs > 0) printf "ratio ours/floor: %.2f\n", (p + ps) / (f + fs)
        else print "ratio ours/floor: n/a (the floor used no measurable CPU time)"
    }'
}

run_profile_save() {
    wine_setup
    echo "== profile-save: 100 profiles through the store against 100 RegSetValueExA"
    wine_fresh "$win/bench/profile_save_bench.exe" | tr -d '\r'
}

wanted psk && run_psk
wanted startup && run_startup
wanted idle && run_idle
wanted profile-save && run_profile_save
exit 0
