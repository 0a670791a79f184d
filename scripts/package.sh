#!/usr/bin/env bash
# Installs what is missing, builds the program and makes its Debian package in
# build/package/. Reuses the build in build/ that scripts/run.sh and
# scripts/test.sh make, so after those only the packaging itself runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target tavimora-typing-tutor tavimora_install_files
rm -f build/package/*.deb
(cd build && cpack -G DEB)
ls build/package/*.deb
