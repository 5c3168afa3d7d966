#!/usr/bin/env bash
# Unpacks Debian's sources of the libraries into FOLDER/PACKAGE, for the builds that cannot use the installed ones.
# The list of source archives is derived from the machine's own, and nothing outside FOLDER is changed.
#   fetch_sources.sh FOLDER
set -euo pipefail

readonly NEEDED=(libsdl2 bullet yaml-cpp freetype fmtlib glm libstb)
readonly OPTIONAL=(recastnavigation)

mkdir -p "$1"
cd "$1"
[[ -f complete ]] && exit 0

apt=$PWD/apt
rm -rf "$apt"
mkdir -p "$apt"/{lists/partial,cache,parts}
apt-get indextargets --no-release-info --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
    grep -E " $(source /etc/os-release && echo "$VERSION_CODENAME")(-[a-z]+)? main$" | sort -u >"$apt/sources.list"
private=(-qq -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)")
apt-get "${private[@]}" update

fetch() {
    [[ -d $1 ]] && return
    echo "Fetching the source of $1"
    rm -rf download
    mkdir download
    (cd download && apt-get "${private[@]}" source --only-source "$1" >/dev/null) && mv download/*/ "$1"
}

for package in "${NEEDED[@]}"; do fetch "$package"; done
for package in "${OPTIONAL[@]}"; do
    fetch "$package" || echo "The source of $package is not to be had: these builds will have no path finder."
done
rm -rf download "$apt"
touch complete
