# Shared by ./play and ./check, which set $root: installs what is missing, then builds.

# install_packages [LIST]
install_packages() {
    local list=$root/${1:-packages.txt}
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of $list yourself." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$list"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs root, and sudo is not installed. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    local folder=$1
    shift
    [[ -f $folder/build.ninja ]] || cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@"
}

build_assets() {
    configure "$root/build" -DTENRING_WERROR="${CI:-false}"
    cmake --build "$root/build" --target assets
}

# build_port browser|windows: leaves the finished game in build/PORT/Tenring.
build_port() {
    install_packages "tools/ports/packages_$1.txt"
    "$root/tools/ports/fetch_sources.sh" "$root/build/sources"
    build_assets
    export NODE_PATH=/usr/share/nodejs # Where Debian's emscripten finds its own modules.
    configure "$root/build/$1" --toolchain "$root/cmake/ports/$1.cmake" -DTENRING_BUILT_ASSETS="$root/build/assets" \
        -DTENRING_LIBRARY_SOURCES="$root/build/sources"
    cmake --build "$root/build/$1"
}
