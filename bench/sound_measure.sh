#!/bin/bash
# The sound files measured (not part of the test suite):
#   bench/sound_measure.sh words   share of each spoken line's words an offline
#                                  recogniser recovers, per speaker and overall
#   bench/sound_measure.sh files   length, loudness and peak of every file, and
#                                  every music loop's seam
# Installs the recogniser and sox when they are missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
need=(sox libsox-fmt-all python3-numpy)
[[ "${1:-}" == words ]] && need+=(pocketsphinx pocketsphinx-en-us)
missing=()
for pkg in "${need[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if ((${#missing[@]})); then
    asroot=()
    [[ $(id -u) -eq 0 ]] || asroot=(sudo)
    "${asroot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
        --no-install-recommends "${missing[@]}" >&2
fi
exec /usr/bin/python3 "$here/scripts/sounds/measure.py" "$@"
