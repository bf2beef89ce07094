# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Sourced by a script that starts a program as $pid: gives it the runtime folder that a
# desktop session provides (without one Qt warns on stderr), and on exit ends the program
# and removes the folder.
runtime=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime
fi
pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$runtime" ] || rm -rf "$runtime"
}
trap cleanup EXIT
