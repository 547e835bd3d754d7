#!/usr/bin/env bash
# Usage: arm_sysroot.sh FOLDER
# Unpacks the 32-bit ARM builds of our libraries into FOLDER. It uses an apt state of its own, so
# the machine's packages and architectures stay as they are.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

sysroot=$(realpath -m "$1")
packages=(libc6-dev libstdc++6 "${library_packages[@]}" "${test_library_packages[@]}")
if [ "$(cat "$sysroot/.packages" 2>/dev/null)" = "${packages[*]}" ]; then
    exit 0
fi

state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
mkdir -p "$state/lists/partial" "$state/cache/archives/partial"
touch "$state/status"
private_apt() {
    apt-get -qq -o APT::Architecture=armhf -o APT::Architectures=armhf \
        -o APT::Sandbox::User="$(id -un)" -o Debug::NoLocking=1 \
        -o Dir::State::Lists="$state/lists" -o Dir::State::status="$state/status" \
        -o Dir::Cache="$state/cache" "$@"
}

echo "Fetching the ARM libraries" >&2
private_apt update
private_apt install -y --download-only --no-install-recommends "${packages[@]}"

mkdir -p "$sysroot"
for archive in "$state"/cache/archives/*.deb; do
    dpkg-deb -x "$archive" "$sysroot"
done

# Absolute links would lead out of the folder, to this machine's own libraries.
find "$sysroot" -type l -lname '/*' | while read -r link; do
    ln -sfnr "$sysroot$(readlink "$link")" "$link"
done

echo "${packages[*]}" >"$sysroot/.packages"
