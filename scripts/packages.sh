# Debian packages the build, the tests and the run need; sourced by the other scripts.
ORLENTA_BUILD_PACKAGES="cmake g++ make pkg-config qt6-base-dev qt6-base-private-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libsqlite3-dev sqlite3 mdbtools-dev mdbtools fonts-liberation fonts-dejavu-core poppler-utils"
ORLENTA_RUN_PACKAGES="xvfb xauth x11-utils xdotool imagemagick"
# The fuzz targets need clang and its libFuzzer runtime.
ORLENTA_FUZZ_PACKAGES="clang libclang-rt-14-dev"
# The install check: validators for the menu entry and AppStream file, dpkg-shlibdeps (and
# the file command CPack uses with it) for the package's dependencies, a virtual screen,
# man for the manual pages, hardening-check (devscripts) and lintian for the package.
ORLENTA_INSTALL_CHECK_PACKAGES="desktop-file-utils appstream dpkg-dev file binutils xvfb xauth xdotool python3 man-db devscripts lintian"

# Installs what is missing (as root), or prints the exact install line and fails.
orlenta_install_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Orlenta needs these Debian packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        return 1
    fi
}
