#!/usr/bin/env bash
# Configures (once) and builds the fuzz tree in DIR with clang, through ccache.
# Usage: fuzz/build.sh DIR
set -eu
src=$(cd "$(dirname "$0")" && pwd)
dir=$1
if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$src" -B "$dir" -G Ninja
fi
cmake --build "$dir" -j "$(nproc)"
