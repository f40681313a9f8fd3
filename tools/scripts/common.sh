# What ./play and ./check share. Source it from the project's root.

# Installs whichever packages of packages.txt are missing.
install_packages() {
    local wanted installed missing sudo=()
    wanted=$(grep -Ev '^(#|$)' packages.txt | sort -u)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET. After the first time the build does this by itself when it has to.
configure() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
}

# build PRESET [TARGET...]
build() {
    configure "$1"
    cmake --build "build/$1" --parallel "$(nproc)" --target "${@:2}"
}
