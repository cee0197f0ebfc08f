# The Debian packages that the project needs, and how to get the missing ones. Sourced by ./play and ./check.

build_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1-mesa-dri libegl1
    libsqlite3-dev libcurl4-openssl-dev ca-certificates libicu-dev tzdata
    libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev fonts-quicksand
)

# Xvfb comes without the core fonts that a message box is drawn in.
test_packages=(
    clang-format mold libgtest-dev libgmock-dev libcpp-httplib-dev xvfb xauth xdotool x11-utils xfonts-base sqlite3 jq
)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Make sure that you have the equivalents of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing${as_root:+ with sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
