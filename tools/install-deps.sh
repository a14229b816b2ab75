#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing. Uses sudo when not root.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config clang-format
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev libtweeny-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libcurl4-openssl-dev
    "$@"
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
