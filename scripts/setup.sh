# Shared set-up for ./play and ./run-tests; sourced, not run.
#   featherly_ensure_packages        installs what is missing (apt-get)
#   featherly_build DIR CMAKE_ARGS.. configures (once) and builds DIR
# Build output goes to standard error, so the game's own output stays clean.

FEATHERLY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

FEATHERLY_PACKAGES=(
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
    nlohmann-json3-dev fonts-dejavu-core fonts-quicksand xvfb xauth
    xdotool clang libclang-rt-14-dev cmake ninja-build g++ libgtest-dev libbenchmark-dev
)

featherly_fail() {
    echo "featherly: $*" >&2
    exit 1
}

featherly_ensure_packages() {
    local missing=() pkg
    for pkg in "${FEATHERLY_PACKAGES[@]}"; do
        if [[ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$pkg" 2>/dev/null)" != "ii "* ]]; then
            missing+=("$pkg")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0

    command -v apt-get >/dev/null 2>&1 ||
        featherly_fail "missing packages (${missing[*]}) and no apt-get to install them; install them by hand"
    local asroot=()
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null 2>&1 ||
            featherly_fail "missing packages (${missing[*]}); run as root or install sudo"
        asroot=(sudo)
    fi
    echo "featherly: installing ${missing[*]}" >&2
    { "${asroot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
        "${asroot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"; } >&2 ||
        featherly_fail "could not install ${missing[*]}; install them with apt-get and try again"
}

featherly_build() {
    local dir="$1"
    shift
    if [[ ! -f "$dir/build.ninja" ]]; then
        cmake -S "$FEATHERLY_ROOT" -B "$dir" -G Ninja "$@" >&2 || featherly_fail "cmake could not configure $dir"
    fi
    # ninja runs cmake again by itself when the build files change.
    ninja -C "$dir" >&2 || featherly_fail "the build in $dir failed"
}
