#!/usr/bin/env bash
# Builds the profile value reader's libFuzzer target with clang (ASan and UBSan) and runs it
# for a bounded number of inputs with a fixed seed.
# Usage: run_profile_value_fuzz.sh OUTPUT_DIR [RUNS]
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
out=$1
runs=${2:-20000}
mkdir -p "$out/corpus"
printf 'kw1="Qolt\\x04\\x01"\nkw2="Qolt\\x04\\x00"\n' >"$out/profile_value.dict"
clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" "$src/common/tests/profile_value_fuzz.cpp" "$src/common/profile_value.cpp" "$src/common/secure_wipe.cpp" \
    -o "$out/profile_value_fuzz"
"$out/profile_value_fuzz" -runs="$runs" -seed=1 -max_len=4096 -dict="$out/profile_value.dict" \
    -artifact_prefix="$out/" \
    "$out/corpus"
