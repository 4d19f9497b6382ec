#!/usr/bin/env bash
# Installs what the build needs, builds the editor and starts it with its default
# configuration. The settings file (Dorvante.ini) and the macro format file (MacroFmt.txt) are
# kept beside the program, in build/release. Arguments are passed on (/P file /C router /S
# address); without a display, run it with QT_QPA_PLATFORM=offscreen.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)" --target dorvante
exec build/release/dorvante "$@"
