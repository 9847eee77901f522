#!/bin/bash
# The window's cost at rest: the game in its window on a virtual display
# (Xvfb, dummy audio) from a fresh data folder, left on the preloader, which
# stands still once its bar is full. Prints the share of one core the game
# took from its 5th second to its last, and its peak memory (maximum
# resident set).
#   bench/window_idle.sh [BINARY] [SECONDS]   (default build/bench/featherly, 15)
set -euo pipefail
bin=${1:-build/bench/featherly}
seconds=${2:-15}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
data=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 1
DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin" --data-dir "$data" >/dev/null 2>&1 &
game=$!
sleep 5
busy() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(busy)
sleep $((seconds - 5))
after=$(busy)
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
kill $game
wait $game 2>/dev/null || true
awk -v b="$before" -v a="$after" -v hz="$(getconf CLK_TCK)" -v s=$((seconds - 5)) -v kb="$peak_kb" \
    'BEGIN { printf "idle_cpu_percent=%.1f peak_MB=%.0f\n", 100 * (a - b) / hz / s, kb / 1024 }'
