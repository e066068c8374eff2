#!/usr/bin/env bash
# Checks that every C and C++ source of the checkout is laid out as .clang-format says. Prints
# "format differs: FILE" for each one that is not and exits 1; `clang-format -i FILE` mends it.
# Usage: format-check.sh [ROOT] (the checkout by default).
set -u
cd "${1:-$(dirname "$0")/..}" || exit 2
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files --cached --others --exclude-standard -- '*.c' '*.cpp' '*.h')
else
    files=$(find . -path ./build -prune -o -type f \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -print)
fi
differing=$(printf '%s\n' $files | xargs -r -P "$(nproc)" -I{} sh -c \
    'clang-format --dry-run -Werror "$1" >/dev/null 2>&1 || echo "format differs: $1"' _ {} | sort)
[ -z "$differing" ] && exit 0
echo "$differing"
exit 1
