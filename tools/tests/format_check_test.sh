#!/usr/bin/env bash
# The layout check lists exactly the sources that differ from .clang-format, and fails on them.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cp "$here/../../.clang-format" "$root/"
mkdir -p "$root/lib"
printf 'int Sum(int a, int b) {\n    return a + b;\n}\n' >"$root/lib/tidy.cpp"
printf 'int  Sum(int a,int b){return a+b;}\n' >"$root/lib/stray.cpp"

output=$("$here/../format-check.sh" "$root")
rc=$?
expected="format differs: ./lib/stray.cpp"
[ $rc -eq 1 ] || { echo "expected exit 1, got $rc"; exit 1; }
[ "$output" = "$expected" ] || { printf 'expected "%s", got "%s"\n' "$expected" "$output"; exit 1; }

clang-format -i "$root/lib/stray.cpp"
"$here/../format-check.sh" "$root" || { echo "a mended tree still fails"; exit 1; }
echo "format check: stray layout found and mended"
