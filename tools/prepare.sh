# Shared by ./run and ./test: installs what is missing and builds.

say() { printf '\033[1;35m==>\033[0m %s\n' "$*" >&2; }

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    say "Building in $folder/ (the first time takes several minutes)"
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >&2
    ninja -C "$folder" -j "$(nproc)" "$@" >&2
}

# run_sanitized PROGRAM [ARGUMENT...]: a test program of the sanitized tree; any report fails it. Qt and the
# system libraries keep memory to the end on purpose, so leaks are not counted.
run_sanitized() {
    say "${1##*/} ${*:2}"
    local reports
    reports="$(dirname "$(dirname "$1")")/test-reports"
    GTEST_OUTPUT="xml:$reports/${1##*/}.xml" ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$@" --gtest_brief=1
}
