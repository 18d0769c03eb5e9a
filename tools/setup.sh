# Shared by ./play and ./test: installs what is missing, then configures and builds one build folder.
# Sourced, not run. Expects VELMORA_ROOT to be set to the project's root.

velmora_missing_packages() {
    local missing=()
    while read -r package; do
        [[ -z "$package" || "$package" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done < "$VELMORA_ROOT/tools/packages.txt"
    echo "${missing[@]}"
}

velmora_install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This system has no apt-get. Install the packages of tools/packages.txt or their equivalents by hand." >&2
        return 0
    fi
    local missing
    missing=$(velmora_missing_packages)
    [[ -z "$missing" ]] && return 0
    echo "Installing: $missing"
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing, and installing them needs root: $missing" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing || {
        echo "Could not install: $missing" >&2
        exit 1
    }
}

# velmora_build FOLDER [CMAKE_ARGS...]
velmora_build() {
    local folder="$1"
    shift
    velmora_install_packages
    local args=(-S "$VELMORA_ROOT" -B "$VELMORA_ROOT/$folder" -G Ninja "$@")
    [[ -n "${VELMORA_WERROR:-}" ]] && args+=(-DVELMORA_WERROR=ON)
    if [[ ! -f "$VELMORA_ROOT/$folder/build.ninja" ]] || [[ -n "${VELMORA_WERROR:-}" ]]; then
        cmake "${args[@]}" >/dev/null || cmake "${args[@]}" || exit 1
    fi
    local jobs
    jobs=${VELMORA_JOBS:-$(nproc 2>/dev/null || echo 4)}
    cmake --build "$VELMORA_ROOT/$folder" --parallel "$jobs" || exit 1
}
