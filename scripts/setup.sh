# Shared by scripts/run and scripts/test (sourced, not run): installs what is missing from
# Debian's packages, then configures and builds into build/. Quick when all is in place. What
# the set-up and the build say goes to standard error: standard output is the program's alone
# (`scripts/run check --json spring.Tsp | jq .`).

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

helmaro_build() {
    cd "$HELMARO_ROOT"
    if [ ! -f build/build.ninja ]; then
        cmake --preset default
    fi
    cmake --build --preset default
}

{
    helmaro_install_missing "${HELMARO_PACKAGES[@]}"
    helmaro_build
} >&2
