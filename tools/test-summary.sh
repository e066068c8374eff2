#!/usr/bin/env bash
# Adds up the GoogleTest results of the build trees named on the command line and prints
# "N passed, M failed, K skipped". A test executable that CTest saw fail without a failure in
# its report (a crash, a sanitizer report at exit) counts as one failure more.
set -u
passed=0 failed=0 skipped=0
for dir in "$@"; do
    failed_list="$dir/Testing/Temporary/LastTestsFailed.log"
    for name in $(cd "$dir" && ctest -N 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: //p'); do
        xml="$dir/test-results/$name.xml"
        ctest_failed=0
        [ -f "$failed_list" ] && grep -q ":$name\$" "$failed_list" && ctest_failed=1
        if [ ! -f "$xml" ]; then
            if [ $ctest_failed = 1 ]; then failed=$((failed + 1)); else passed=$((passed + 1)); fi
            continue
        fi
        read -r t f e s < <(awk '
            /<testsuites / { match($0, /tests="[0-9]+"/); t = substr($0, RSTART + 7, RLENGTH - 8)
                             match($0, /failures="[0-9]+"/); f = substr($0, RSTART + 10, RLENGTH - 11)
                             match($0, /errors="[0-9]+"/); e = substr($0, RSTART + 8, RLENGTH - 9) }
            /<testsuite / { match($0, /skipped="[0-9]+"/); s += substr($0, RSTART + 9, RLENGTH - 10) }
            END { print t + 0, f + 0, e + 0, s + 0 }' "$xml")
        bad=$((f + e))
        [ $ctest_failed = 1 ] && [ $bad = 0 ] && bad=1
        failed=$((failed + bad))
        skipped=$((skipped + s))
        passed=$((passed + t - f - e - s))
    done
done
echo "$passed passed, $failed failed, $skipped skipped"
[ $failed -eq 0 ]
