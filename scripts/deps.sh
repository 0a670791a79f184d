#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, skipping what is
# already there. Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-declarative-dev qt6-svg-dev libqt6dbus6 libqt6svg6 libqt6sql6-sqlite
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-shapes qml6-module-qtquick-window
  qml6-module-qtqml-workerscript
  # qmllint, and the type descriptions of QtQml and QtQml.Models it resolves
  # Connections, Timer and the item models against (the program itself finds
  # those types built into the QML library)
  qt6-declarative-dev-tools qml6-module-qtqml qml6-module-qtqml-models
  libbrotli-dev libicu-dev libx11-dev
  libgtest-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  unicode-data xvfb xauth xdotool x11-utils dbus imagemagick
  # the accessibility bus and a screen reader's view of it, for the end-to-end tests
  at-spi2-core python3-pyatspi
  # building and checking the Debian package (dpkg-shlibdeps needs file)
  dpkg-dev file lintian desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
