# Installs, on Debian, what building and testing need; quiet when all is there.
# Sourced by ./test and ./run.

sv_as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# sv_install_packages pkg...: installs the packages that are not installed yet.
sv_install_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    sv_as_root apt-get update -qq >/dev/null &&
        sv_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null
}

# g++ brings gcc's sanitizer runtimes (AddressSanitizer, UBSan and ThreadSanitizer, through
# libgcc-<version>-dev), which the native trees link.
sv_install_prerequisites() {
    sv_install_packages g++ cmake ninja-build ccache googletest clang-format \
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 g++-mingw-w64-i686-posix binutils-mingw-w64-i686 clang \
        wine wine64 fonts-wine fonts-liberation fonts-clear-sans python3 xvfb xauth fp-utils &&
        sv_install_packages "libclang-rt-$(sv_clang_major)-dev"
}

# The major version of the installed clang, whose sanitizer and libFuzzer runtime the fuzz
# targets link ("14" for "Debian clang version 14.0.6").
sv_clang_major() {
    clang --version | sed -n '1s/.*clang version \([0-9]*\).*/\1/p'
}
