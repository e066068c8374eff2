#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree without sanitizers and runs them.
set -eu
cd "$(dirname "$0")/.."
. tools/prerequisites.sh
sv_install_packages g++ cmake ninja-build libssl-dev googletest
dir=build/bench
[ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja -DSV_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --target psk_bench >/dev/null
"$dir/bench/psk_bench" "$@"
