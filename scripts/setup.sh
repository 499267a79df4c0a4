# What ./play and ./test share. They source it with $root set to the project's folder.

# Installs whichever of packages.txt are missing. Where it cannot, it lists them and stops.
install_packages() {
    local packages missing=() package sudo=()
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/packages.txt")
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Install what matches these packages, then: cmake --preset release && cmake --build build/release" >&2
        printf '  %s\n' "${packages[@]}" >&2
        exit 1
    fi
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Install them as root, then try again." >&2; exit 1; }
        sudo=(sudo)
    fi
    # One unreachable source must not keep the others from being used.
    "${sudo[@]}" apt-get update -q || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# configure PRESET
configure() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING
}

# build PRESET [TARGET...]: everything, unless targets are named.
build() {
    configure "$1"
    # A compiler may take a gigabyte, so a machine with many cores and little memory runs fewer.
    local jobs gigabytes
    jobs=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) + 1 }' /proc/meminfo)
    ((jobs <= gigabytes)) || jobs=$gigabytes
    ninja -C "$root/build/$1" -j "$jobs" "${@:2}"
}
