#!/usr/bin/env bash
# The ThreadSanitizer probe, over stand-in compilers: one that refuses the option, and ones that
# build a program that runs, runs only without address randomisation, or never runs.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
machine=$(uname -m)

# stand_in name program-body: a compiler whose output ("-o FILE") is a shell script with that
# body; an empty body makes a compiler that refuses the option.
stand_in() {
    if [ -z "$2" ]; then
        printf '#!/bin/sh\necho "unrecognized command-line option -fsanitize=thread" >&2\nexit 1\n' >"$root/$1"
    else
        printf '#!/bin/sh\n%s\n' "$2" >"$root/$1.program"
        printf '#!/bin/sh\nwhile [ "$1" != -o ]; do shift; done\ncp "%s" "$2"\n' "$root/$1.program" >"$root/$1"
        chmod +x "$root/$1.program"
    fi
    chmod +x "$root/$1"
}
# Only a process whose address randomisation is off (ADDR_NO_RANDOMIZE, 0x0040000) runs.
no_random='[ $(( 0x$(cat /proc/self/personality) & 0x0040000 )) -ne 0 ] && exit 0
echo "FATAL: ThreadSanitizer: unexpected memory mapping" >&2; exit 66'
stand_in refuses ''
stand_in runs 'exit 0'
stand_in runs_fixed "$no_random"
stand_in never_runs 'echo "FATAL: ThreadSanitizer: unexpected memory mapping" >&2; exit 66'

failed=0
# compiler | exit code | output
while IFS='|' read -r compiler rc expected; do
    output=$(CXX="$root/$compiler" "$here/../tsan-probe.sh")
    actual=$?
    expected=${expected//@root@/$root}
    expected=${expected//@machine@/$machine}
    if [ "$actual" != "$rc" ] || [ "$output" != "$expected" ]; then
        printf '%s: expected exit %s and "%s", got exit %s and "%s"\n' "$compiler" "$rc" "$expected" "$actual" "$output"
        failed=1
    fi
done <<'CASES'
refuses|1|@root@/refuses cannot build with -fsanitize=thread (unrecognized command-line option -fsanitize=thread)
runs|0|
runs_fixed|0|setarch @machine@ -R
never_runs|1|a ThreadSanitizer program fails here, also without address randomisation (FATAL: ThreadSanitizer: unexpected memory mapping); lowering vm.mmap_rnd_bits to 28 may help
CASES
[ $failed -eq 0 ] && echo "ThreadSanitizer probe: 4 compilers judged as expected"
exit $failed
