#!/usr/bin/env bash
# Configures a CMake + Ninja build folder, and does nothing when it is configured already
# (ninja re-runs CMake by itself when a CMakeLists.txt changes).
#
#   scripts/configure.sh BUILD_DIR [CMAKE_ARG...]
set -euo pipefail

dir="${1:?usage: configure.sh BUILD_DIR [CMAKE_ARG...]}"
shift
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [[ -f "$dir/build.ninja" && -f "$dir/CMakeCache.txt" ]]; then
  exit 0
fi
if [[ -f "$dir/CMakeCache.txt" ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
  # Configured with another generator: CMake refuses to switch, so start over.
  echo "configure: $dir was configured with another generator; configuring it afresh with Ninja"
  rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
fi

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
