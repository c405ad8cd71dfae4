#!/usr/bin/env bash
# Builds the game and the sample data writer into build/ (nothing else, so the
# first start is quick), writes the sample data set into build/data the first
# time, and starts the game there.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target vdr vdr-sample-data
# Written once, so the settings kept in build/data/key.ini survive the next run.
[[ -e build/data ]] || build/bin/vdr-sample-data build/data
cd build/data
exec ../bin/vdr
