# What the project's commands share: installing the packages, and building.
# shellcheck shell=bash

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages_for PURPOSE...: the packages that packages.txt lists for these purposes.
packages_for() {
    local purpose
    for purpose; do
        sed -n "s/^$purpose //p" "$project/packages.txt"
    done | xargs
}

# install_packages PURPOSE...: installs those that are missing.
install_packages() {
    local package missing=() as_root=()
    if ! grep -qsx 'ID=debian' /etc/os-release; then
        echo "This is not Debian, so nothing is installed. You need the equivalents of:" >&2
        echo "  $(packages_for "$@")" >&2
        return
    fi
    for package in $(packages_for "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    # --no-remove: a package of ours must never push out one of the user's.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends --no-remove "${missing[@]}"
}

# configure FOLDER [CMAKE-OPTION...]
configure() {
    cmake -S "$project" -B "$project/$1" -G Ninja "${@:2}" >/dev/null
}

# build FOLDER TARGET...
build() {
    cmake --build "$project/$1" --target "${@:2}"
}

# run_tests FOLDER [CTEST-OPTION...]
run_tests() {
    ctest --test-dir "$project/$1" --parallel "$(nproc)" --output-on-failure \
        --no-tests=error "${@:2}"
}
