#!/usr/bin/env bash
# Installs the Debian packages that building and testing Calicore needs and that this
# machine lacks. Quick and silent apart from one line when everything is present.
set -euo pipefail

# The one list of packages. Keep it sorted by purpose.
PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config ccache   # toolchain
  libsqlite3-dev sqlite3                                    # the embedded database
  libgtest-dev libgmock-dev googletest libbenchmark-dev     # tests and benchmarks
  libxml2-dev nlohmann-json3-dev                            # XML and JSON
  libcairo2-dev                                             # drawn charts (PNG, SVG)
)

if [[ "${1:-}" == "--list" ]]; then
  printf '%s\n' "${PACKAGES[@]}"
  exit 0
fi

# Packages dpkg knows as installed ("ii"); unknown ones are simply absent from the output.
declare -A installed=()
while read -r name status; do
  [[ "$status" == ii* ]] && installed["$name"]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${PACKAGES[@]}" 2>/dev/null || true)

missing=()
for p in "${PACKAGES[@]}"; do
  [[ -n "${installed[$p]:-}" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "setup: all ${#PACKAGES[@]} packages present, nothing to install"
  exit 0
fi

SUDO=()
if [[ "$(id -u)" -ne 0 ]]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "setup: missing ${missing[*]}; run this script as root (no sudo here)" >&2
    exit 1
  fi
fi

echo "setup: installing ${missing[*]}"
APT=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
"${APT[@]}" update -qq
"${APT[@]}" install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done"
