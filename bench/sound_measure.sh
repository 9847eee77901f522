#!/bin/bash
# The sound files measured (not part of the test suite):
#   bench/sound_measure.sh words   share of each spoken line's words an offline
#                                  recogniser recovers, per speaker and overall,
#                                  and the lowest line
#   bench/sound_measure.sh voices  per speaker the median pitch and its p10-p90
#                                  span, each question's rise, and a speaker
#                                  test (nearest mean MFCC) over every line
#   bench/sound_measure.sh files   length, loudness and peak of every file; each
#                                  music track's left/right correlation and tick
#                                  at its loop joint; each effect's onset
#   bench/sound_measure.sh replay  the spoken lines cut or talked over in the
#                                  nine play-throughs (the suite's replay test,
#                                  from the test build in build/test)
# Installs the recogniser, praat and sox when they are missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
need=(sox libsox-fmt-all python3-numpy python3-scipy praat)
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
if [[ "${1:-}" == replay ]]; then
    tests="$here/build/test/featherly_tests"
    [[ -x "$tests" ]] || { echo "no $tests: build it first (./run-tests)" >&2; exit 1; }
    out="$("$tests" --gtest_filter='Scenarios/SpokenLines.*' 2>&1 || true)"
    cut=$(grep -c ' is stopped after ' <<<"$out" || true)
    over=$(grep -c ' s before the words of ' <<<"$out" || true)
    slots=$(grep -c 's row is written for a slot of ' <<<"$out" || true)
    grep -E ' is stopped after | s before the words of |s row is written for a slot of ' <<<"$out" || true
    echo "lines cut: $cut; lines talked over: $over; slots shorter than their rows': $slots"
    exit 0
fi
exec /usr/bin/python3 "$here/scripts/sounds/measure.py" "$@"
