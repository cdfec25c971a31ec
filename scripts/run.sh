#!/bin/bash
# Starts the program from the build tree. Unless COM1 is already set (CORVEX_COM1) or
# CORVEX_SIMULATOR=0, it first starts the emulated board (boardsim) on a pseudo-terminal with the
# chip CHIP in its socket (PIC16F684 unless named; further options from BOARDSIM_ARGS, which
# may name another chip), points COM1 at it, and stops the board when the program ends.
set -euo pipefail
build="${1:-build}"
program="$build/src/app/corvex-writer"
boardsim="$build/sim/boardsim"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "run: no desktop to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)" >&2
    exit 1
fi
if [ "${CORVEX_SIMULATOR:-1}" = "0" ] || [ -n "${CORVEX_COM1:-}" ]; then
    exec "$program"
fi
if [ ! -x "$boardsim" ]; then
    echo "run: $boardsim has not been built" >&2
    exit 1
fi

# boardsim prints the path of its pseudo-terminal, then serves until it is stopped.
read -ra extra_args <<<"${BOARDSIM_ARGS:-}"
board_args=(--chip "${CHIP:-PIC16F684}" "${extra_args[@]}")
exec {board_out}< <(exec "$boardsim" "${board_args[@]}")
board_pid=$!
trap 'kill "$board_pid" 2>/dev/null || true; wait "$board_pid" 2>/dev/null || true' EXIT
if ! read -r -t 5 -u "$board_out" pty || [ ! -e "$pty" ]; then
    echo "run: boardsim did not start" >&2
    exit 1
fi
echo "run: simulated board on $pty (COM1), ${CHIP:-PIC16F684} in its socket"
export CORVEX_COM1="$pty"
# A stop of this script stops the program too; the board goes with the EXIT trap.
"$program" &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true' INT TERM
status=0
wait "$program_pid" || status=$?
exit "$status"
