#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs; does nothing when all are
# there already. Uses sudo when not run as root.
set -euo pipefail

packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev libxxhash-dev libgtest-dev libgmock-dev
  libbenchmark-dev clang libclang-rt-14-dev qt6-base-dev xvfb libx11-dev libxtst-dev
  fonts-ipafont-gothic)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
((${#missing[@]})) || exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y "${missing[@]}"
