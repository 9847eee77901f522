# Shared set-up for ./play and ./run-tests; sourced, not run.
#   featherly_require_packages PKG..  installs what is missing, or stops
#   featherly_offer_packages PKG..    installs what it can; the tests that need
#                                     one it cannot have are skipped, each
#                                     with a message naming its package
#   featherly_clang_runtime_package   the fuzzer runtime of the installed clang
#   featherly_build DIR CMAKE_ARGS..  configures (once) and builds DIR
# Build output goes to standard error, so the game's own output stays clean.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL set the job counts.

FEATHERLY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Building and running the game.
FEATHERLY_GAME_PACKAGES=(
    cmake ninja-build g++
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
    nlohmann-json3-dev libsimdjson-dev fonts-dejavu-core fonts-quicksand
)
# The test suite cannot run without these.
FEATHERLY_TEST_PACKAGES=(libgtest-dev)
# Each of these serves some tests only: the benchmarks, the window tests on a
# virtual X server, the fuzzers (clang, then its runtime; see below).
FEATHERLY_TEST_TOOL_PACKAGES=(libbenchmark-dev xvfb xdotool clang)

featherly_fail() {
    echo "featherly: $*" >&2
    exit 1
}

featherly_installed() {
    [[ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null)" == "ii "* ]]
}

featherly_missing() {
    local pkg
    for pkg in "$@"; do
        featherly_installed "$pkg" || echo "$pkg"
    done
}

# Runs apt-get as root (through sudo when not root); the package lists are
# brought up to date once a run.
FEATHERLY_APT_UPDATED=
featherly_apt() {
    local asroot=()
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null 2>&1 || return 1
        asroot=(sudo)
    fi
    command -v apt-get >/dev/null 2>&1 || return 1
    if [[ -z "$FEATHERLY_APT_UPDATED" ]]; then
        "${asroot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2 || return 1
        FEATHERLY_APT_UPDATED=1
    fi
    "${asroot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" >&2
}

featherly_require_packages() {
    local missing
    mapfile -t missing < <(featherly_missing "$@")
    [[ ${#missing[@]} -eq 0 ]] && return 0
    command -v apt-get >/dev/null 2>&1 ||
        featherly_fail "missing packages (${missing[*]}) and no apt-get to install them; install them by hand"
    [[ $(id -u) -eq 0 ]] || command -v sudo >/dev/null 2>&1 ||
        featherly_fail "missing packages (${missing[*]}); run as root or install sudo"
    echo "featherly: installing ${missing[*]}" >&2
    featherly_apt install -y -q --no-install-recommends "${missing[@]}" ||
        featherly_fail "could not install ${missing[*]}; install them with apt-get and try again"
}

featherly_offer_packages() {
    local missing pkg failed=()
    mapfile -t missing < <(featherly_missing "$@")
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "featherly: installing ${missing[*]}" >&2
    # All at once when all can be had, else one by one, so that one package
    # the archive lacks costs only the tests that need it.
    if ! featherly_apt install -y -q --no-install-recommends "${missing[@]}"; then
        for pkg in "${missing[@]}"; do
            featherly_apt install -y -q --no-install-recommends "$pkg" || failed+=("$pkg")
        done
    fi
    for pkg in "${failed[@]}"; do
        echo "featherly: could not install $pkg; the tests that need it will be skipped" >&2
    done
    return 0
}

# The fuzzers link the runtime of the very clang that builds them:
# libclang-rt-<major>-dev. Nothing when no clang is installed.
featherly_clang_runtime_package() {
    local version
    version="$(clang++ -dumpversion 2>/dev/null)" || return 0
    [[ -n "$version" ]] && echo "libclang-rt-${version%%.*}-dev"
}

featherly_build() {
    local dir="$1"
    shift
    if [[ ! -f "$dir/build.ninja" ]]; then
        cmake -S "$FEATHERLY_ROOT" -B "$dir" -G Ninja "$@" >&2 || featherly_fail "cmake could not configure $dir"
    fi
    # The build runs cmake again by itself when the build files change.
    cmake --build "$dir" >&2 || featherly_fail "the build in $dir failed"
}
