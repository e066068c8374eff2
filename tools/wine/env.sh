# Wine environment of one build tree; sourced by ./test, ./run and the test runner.
# Usage: SV_WINE_BUILD_DIR=<tree> . tools/wine/env.sh
#
# Every run uses a private prefix inside the build tree (never ~/.wine), the null display
# driver unless a display is wanted, Windows 7 as the reported version, and no Mono or Gecko.

: "${SV_WINE_BUILD_DIR:?SV_WINE_BUILD_DIR must name the Windows build tree}"
export WINEPREFIX="$SV_WINE_BUILD_DIR/${SV_WINE_PREFIX_NAME:-wineprefix}"
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${SV_WINE_EXTRA_OVERRIDES:+$SV_WINE_EXTRA_OVERRIDES;}mscoree,mshtml="
export WINEPATH="Z:${SV_WINE_BUILD_DIR}/bin"

sv_wine_reg() { wine reg "$@" >/dev/null 2>&1; }

# Pins the Windows version Wine reports to one executable, e.g. "winxp" for the XP paths.
sv_wine_set_version() { sv_wine_reg add "HKCU\\Software\\Wine\\AppDefaults\\$1" /v Version /d "$2" /f; }

# Chooses the display driver: "null" for headless tests, "x11" for a real display.
sv_wine_set_driver() { sv_wine_reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$1" /f; }

# Marks a finished prefix; a new mark rebuilds prefixes made with older settings.
sv_prefix_mark=.sv-ready-2

# Creates the prefix once, with display driver $1 ("null" unless named); safe when several
# runners arrive at the same time.
sv_wine_prefix_init() {
    local driver="${1:-null}"
    mkdir -p "$SV_WINE_BUILD_DIR"
    (
        flock 9
        [ -f "$WINEPREFIX/$sv_prefix_mark" ] && exit 0
        rm -rf "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wineserver -w
        sv_wine_set_driver "$driver"
        sv_wine_reg add 'HKCU\Software\Wine' /v Version /d win7 /f
        # The skin's dialog templates name Trebuchet MS, which Wine does not ship. Clear Sans
        # stands in: at 8 points it gives the same 6 x 16 dialog base units, so a 500 x 230
        # unit window has the 750 x 460 client area of the skin's pictures.
        sv_wine_reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Trebuchet MS" /d "Clear Sans" /f
        # The display driver setting takes effect only once the server restarts.
        wineserver -k
        wineserver -w
        touch "$WINEPREFIX/$sv_prefix_mark"
    ) 9>"$WINEPREFIX.lock"
}

# Gives the simulated adapter a fresh shared state for one run of a program or a test: unless
# SV_SIM_STATE already names a folder, a new empty one, which sv_sim_state_remove takes away.
# So nothing a run changed (a disabled adapter, a pressed WPS button, a static address)
# carries into the next run: each starts from its scenario.
sv_sim_state_fresh() {
    [ -n "${SV_SIM_STATE:-}" ] && return 0
    sv_sim_state_dir=$(mktemp -d "${TMPDIR:-/tmp}/sv-sim-state.XXXXXX") || return 1
    export SV_SIM_STATE="Z:$sv_sim_state_dir"
}
sv_sim_state_remove() {
    [ -n "${sv_sim_state_dir:-}" ] || return 0
    rm -rf "$sv_sim_state_dir"
    unset SV_SIM_STATE sv_sim_state_dir
}

# One server for the whole run, so each test process starts fast.
sv_wine_server_start() { wineserver -p; wine cmd /c exit >/dev/null 2>&1 </dev/null; }
sv_wine_server_stop() { wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; true; }
