# What the project's commands share: installing the packages, and building.
# shellcheck shell=bash

unset CDPATH # it would send cd elsewhere, and make it print
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
unpacked_server=$project/build/pulseaudio

fail() {
    echo "$1" >&2
    exit 1
}

is_debian() {
    grep -qsx 'ID=debian' /etc/os-release
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        command -v sudo >/dev/null && sudo "$@"
    fi
}

# ask_to_run_as_root WHAT-FAILED COMMAND
ask_to_run_as_root() {
    fail "$1 Run this command as root (after \"su -\", for instance), then try again:
    $2"
}

# packages_for PURPOSE...: the packages that packages.txt lists for these purposes.
packages_for() {
    local purpose
    for purpose; do
        sed -n "s/^$purpose //p" "$project/packages.txt"
    done | xargs
}

# install_packages PURPOSE...: installs those that are missing.
install_packages() {
    local package missing=()
    if ! is_debian; then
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
    # --no-remove: a package of ours must never push out one of the user's. One dead source fails
    # the update, and need not fail the install.
    local install="apt-get install -y --no-install-recommends --no-remove ${missing[*]}"
    as_root sh -c "apt-get update -qq; DEBIAN_FRONTEND=noninteractive $install -qq" ||
        ask_to_run_as_root "They could not be installed." "apt-get update; $install"
}

# The package pulseaudio would push out PipeWire, and enable services of its own. So where it is not
# installed it is only unpacked, for scripts/sound-server to start.
provide_sound_server() (
    "$project/scripts/sound-server" --version &>/dev/null && return
    is_debian || fail "The tests need the program pulseaudio. It need not be your sound server."

    echo "Unpacking pulseaudio in $unpacked_server"
    rm -rf "$unpacked_server" "$unpacked_server.new"
    mkdir -p "$unpacked_server.new"
    cd "$unpacked_server.new" || return
    apt-get download -qq pulseaudio || {
        as_root apt-get update -qq || true
        apt-get download -qq pulseaudio
    } || ask_to_run_as_root "It could not be downloaded." "apt-get update"
    dpkg --extract pulseaudio_*.deb "$unpacked_server.new/files"
    mv files "$unpacked_server"
    rm -r "$unpacked_server.new"
)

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
