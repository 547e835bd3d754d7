# What the project needs from Debian, and how to get it. Sourced by ./play and ./check.

build_packages=(g++ cmake ninja-build pkg-config fonts-quicksand)

# Also fetched for the ARM build, so nothing but libraries belongs in these two lists.
library_packages=(
    libsdl2-dev libx11-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libbullet-dev
    librecast-dev libtinygltf-dev libfreetype-dev libstb-dev nlohmann-json3-dev libcli11-dev
    libglm-dev libfmt-dev
)
test_library_packages=(libgtest-dev libgmock-dev libbenchmark-dev)
# Programs that the tests start: a display server for the tests that open a real window.
test_program_packages=(xvfb)

lint_packages=(clang-format python3)
arm_packages=(g++-arm-linux-gnueabihf qemu-user)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named packages that are missing. Without apt it only names them.
install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. If the build fails, install your system's versions of: $*" >&2
        return
    fi
    local installed package missing=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing ${missing[*]}" >&2
        as_root apt-get update -qq >&2
        as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
    fi
}
