#!/bin/bash
# Starts the program from the build tree with COM1 on the emulated board (boardsim on a
# pseudo-terminal). Set CORVEX_COM1 yourself (for example to /dev/ttyUSB0) to use a real board
# instead; BOARDSIM_ARGS passes options to boardsim (see boardsim --help).
set -euo pipefail
build="${1:-build}"
program="$build/src/app/corvex-writer"
if [ -n "${CORVEX_COM1:-}" ]; then
    exec "$program"
fi

out=$(mktemp)
# shellcheck disable=SC2086
"$build/sim/boardsim" ${BOARDSIM_ARGS:-} >"$out" 2>/dev/null &
sim=$!
trap 'kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null; rm -f "$out"' EXIT
for _ in $(seq 50); do
    [ -s "$out" ] && break
    sleep 0.1
done
path=$(head -n 1 "$out")
if [ -z "$path" ]; then
    echo "run: boardsim did not start" >&2
    exit 1
fi
echo "run: COM1 is the emulated board at $path"
CORVEX_COM1="$path" "$program"
