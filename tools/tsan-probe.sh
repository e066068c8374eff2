#!/usr/bin/env bash
# Says whether the C++ compiler CMake would pick (CXX, else c++) builds and runs a
# ThreadSanitizer program on this machine.
# Exit 0: it does; the one line printed is the command the tests must run under: empty, or
# "setarch <machine> -R" where the runtime works only without address randomisation (kernels
# whose vm.mmap_rnd_bits is wider than the runtime's memory layout allows).
# Exit 1: it does not; the line printed says why.
set -u
cxx=${CXX:-c++}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/probe.cpp" <<'EOF'
#include <thread>
int main() {
    int value = 0;
    std::thread worker([&value] { value = 1; });
    worker.join();
    return value == 1 ? 0 : 1;
}
EOF
# first_line log rc: the log's first line, or the exit code when the log is empty.
first_line() {
    local line
    line=$(grep -m1 . "$1")
    echo "${line:-exit $2}"
}
"$cxx" -fsanitize=thread -pthread "$dir/probe.cpp" -o "$dir/probe" >"$dir/build.log" 2>&1
rc=$?
if [ $rc -ne 0 ]; then
    echo "$cxx cannot build with -fsanitize=thread ($(first_line "$dir/build.log" $rc))"
    exit 1
fi
"$dir/probe" >"$dir/run.log" 2>&1
rc=$?
[ $rc -eq 0 ] && { echo; exit 0; }
setarch "$(uname -m)" -R "$dir/probe" >/dev/null 2>&1 && { echo "setarch $(uname -m) -R"; exit 0; }
echo "a ThreadSanitizer program fails here, also without address randomisation" \
    "($(first_line "$dir/run.log" $rc)); lowering vm.mmap_rnd_bits to 28 may help"
exit 1
