#!/usr/bin/env bash
# Builds SvWlan.exe, starts it on a private Xvfb screen under Wine's x11 driver against the
# simulated adapter, opens its window from the tray and photographs it. Writes
# <build>/screenshots/classic-main.png. For people to look at; ./test does not run it.
# SV_BUILD_ROOT names the build folder, as for ./test.
set -u
cd "$(dirname "$0")/../.."
root=$(pwd)
. tools/prerequisites.sh
sv_install_prerequisites || { echo "could not install the prerequisites"; exit 1; }
sv_install_packages x11-apps x11-utils imagemagick || exit 1

build_root="${SV_BUILD_ROOT:-$root/build}"
win="$build_root/win64"
log="$build_root/classic-screenshot.log"
mkdir -p "$build_root/screenshots"
export CCACHE_BASEDIR="$root"
if [ ! -f "$win/build.ninja" ]; then
    cmake -S "$root" -B "$win" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        >"$log" 2>&1 || { tail -30 "$log"; exit 1; }
fi
cmake --build "$win" --target SvWlan open_from_tray SvlLib BrennicIMG OrvMedia >>"$log" 2>&1 ||
    { tail -30 "$log"; exit 1; }

export SV_WINE_BUILD_DIR="$win" SV_WINE_PREFIX_NAME=wineprefix-shot
. tools/wine/env.sh
sv_sim_state_fresh || exit 1

work=$(mktemp -d "${TMPDIR:-/tmp}/sv-shot.XXXXXX") || exit 1
xvfb=""
trap 'sv_wine_server_stop; [ -n "$xvfb" ] && kill $xvfb 2>/dev/null; sv_sim_state_remove; rm -rf "$work"' EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
number=""
read -r -t 20 number <"$work/display"
[ -n "$number" ] || { echo "the private X server did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$number"
sv_wine_prefix_init x11
wine "$win/tests/open_from_tray.exe" "Z:$win/bin/SvWlan.exe" >"$work/open.log" 2>&1 &

# The helper says "opened" once the window shows; then the screen gets a moment to paint.
for _ in $(seq 120); do
    grep -q "opened" "$work/open.log" 2>/dev/null && break
    sleep 0.5
done
sleep 2
shot="$build_root/screenshots/classic-main.png"
xwd -root -silent | convert xwd:- "$shot" && echo "Screenshot: $shot"
cat "$work/open.log"
