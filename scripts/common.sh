# Shared by the scripts (sourced, not run): where the repository is, the Debian packages the
# build needs, and installing those that are missing.

HELMARO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

HELMARO_PACKAGES=(
    cmake ninja-build g++ locales
    qt6-base-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools nlohmann-json3-dev
    libgtest-dev libbenchmark-dev
    fonts-ipafont-gothic fonts-liberation
    desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl dpkg-dev file lintian
    poppler-utils
)

# Installs those of the given packages that are missing, with apt-get (through sudo when not
# root). Quick when all are in place.
helmaro_install_missing() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ "${#missing[@]}" -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "helmaro: these packages are missing and there is no sudo to install them: ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "helmaro: installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
