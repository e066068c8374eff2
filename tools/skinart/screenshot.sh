#!/usr/bin/env bash
# Builds the Windows tree and photographs the skin preview (two skin backgrounds, each with
# a page template of BrennicIMG.dll on its frame) on a private Xvfb screen under Wine's x11
# driver. Writes build/screenshots/skin-preview.png. For people to look at; ./test does not
# run it.
set -u
cd "$(dirname "$0")/../.."
root=$(pwd)
. tools/prerequisites.sh
sv_install_prerequisites || { echo "could not install the prerequisites"; exit 1; }
sv_install_packages x11-apps x11-utils imagemagick || exit 1

win="$root/build/win64"
log="$root/build/screenshot.log"
mkdir -p "$root/build/screenshots"
if [ ! -f "$win/build.ninja" ]; then
    cmake -S "$root" -B "$win" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        >"$log" 2>&1 || { tail -30 "$log"; exit 1; }
fi
cmake --build "$win" --target skin_preview >>"$log" 2>&1 || { tail -30 "$log"; exit 1; }

export SV_WINE_BUILD_DIR="$win" SV_WINE_PREFIX_NAME=wineprefix-shot
. tools/wine/env.sh

display=":$((190 + RANDOM % 100))"
Xvfb "$display" -screen 0 1540x520x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'sv_wine_server_stop; kill $xvfb 2>/dev/null' EXIT
export DISPLAY="$display"
sv_wine_prefix_init x11
wine "$win/tests/skin_preview.exe" >/dev/null 2>&1 &

# Wait until both preview windows are mapped, then give them a moment to paint.
for _ in $(seq 60); do
    [ "$(xwininfo -root -tree 2>/dev/null | grep -c 'Skin preview')" -ge 2 ] && break
    sleep 0.5
done
sleep 2
shot="$root/build/screenshots/skin-preview.png"
xwd -root -silent -display "$display" | convert xwd:- "$shot" && echo "Screenshot: $shot"
