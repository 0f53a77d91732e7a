# Makes the current directory a compilation that the player can play. Follows common.sh.
# It never changes a mode itself: write protection may be how the user keeps an album out.
# shellcheck shell=bash disable=SC2154

# has_file NAME [FIND-TEST...]. Like the programs, this pays no regard to letter case.
has_file() {
    [[ -n $(find -L . -maxdepth 1 -type f -iname "$1" "${@:2}" -print -quit 2>/dev/null) ]]
}

# The first record, of 260 bytes, is the title.
index_holds_album() {
    has_file ALBUMS.INF -size +519c
}

has_album_directory() {
    [[ -n $(find -L . -maxdepth 1 -type d ! -name '.*' -perm /222 -print -quit 2>/dev/null) ]]
}

# The albums and CDs that Quillon would skip, each ended by a NUL.
protected_directories() {
    LC_ALL=C find -L . -maxdepth 2 -regextype posix-extended -iregex '\./[^./][^/]*(/CD[1-4])?' \
        -type d ! -perm /222 -printf '%P\0' 2>/dev/null | sort -z
}

# chmod_would_help DIRECTORY...: not on a disc, on somebody else's files, or behind a link.
chmod_would_help() {
    local directory
    [[ $(findmnt --noheadings --output OPTIONS --target . | tail -n 1) == rw* ]] || return
    for directory; do
        [[ -O $directory && ! -L $directory && ! -L ${directory%/*} ]] || return
    done
}

# remedy DIRECTORY...: the command that ends in music although these are write-protected.
remedy() {
    if chmod_would_help "$@"; then
        printf 'Make it writable and start again, with this command:\n'
        printf '    chmod -R u+w %q; %q %q\n' "$PWD" "$project/run" "$PWD"
        return
    fi
    local copy=$HOME/${PWD##*/}
    while [[ -e $copy ]]; do
        copy+=-copy
    done
    printf 'Make a writable copy and play that, with this command:\n'
    printf '    cp -RLT --no-preserve=mode %q %q; %q %q\n' "$PWD" "$copy" "$project/run" "$copy"
}

warn_of_protected_directories() {
    local protected
    mapfile -d '' protected < <(protected_directories)
    ((${#protected[@]})) || return 0

    echo "Quillon skips write-protected directories, and $PWD has ${#protected[@]}:"
    printf '    %s\n' "${protected[@]:0:10}"
    ((${#protected[@]} <= 10)) || echo "    ..."
    has_album_directory || fail "No album would be left. $(remedy "${protected[@]}")"
    echo "If you want them too, leave Quillon with Esci alone. $(remedy "${protected[@]}")"
} >&2

# make_index PROGRAM-FOLDER
make_index() {
    if has_file ALBUMS.INF; then
        echo "The index of $PWD holds no album, so Quillon has to replace it."
    else
        echo "$PWD has no index, so Quillon has to write one."
    fi
    warn_of_protected_directories
    echo "Pick the directory with the folder button, press Esegui, then Esci."
    "$1/Quillon"
    has_file ALBUMS.INF || fail "No index was written in $PWD."
    index_holds_album || fail "The index holds no album. Each album is a directory directly in $PWD."
}

# prepare_compilation PROGRAM-FOLDER
prepare_compilation() {
    [[ -w . ]] || { index_holds_album && has_file MPEGDLL.DLL; } ||
        fail "$PWD lacks an index of albums or MPEGDLL.DLL, and is read-only. $(remedy .)"

    index_holds_album || make_index "$1"
    if ! has_file MPEGDLL.DLL; then
        echo "Copying MPEGDLL.DLL to $PWD, where the player expects it."
        cp "$1/MPEGDLL.DLL" .
    fi
}
