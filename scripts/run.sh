#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Installs what the program needs, builds it without the tests, and starts it:
#   run.sh [zapovik|zapovik-fixed]   the desktop program (zapovik unless named)
#   run.sh web [PORT]                both web pages, served on 127.0.0.1, their addresses printed
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-zapovik}
case "$program" in
  zapovik | zapovik-fixed) job=run preset=run ;;
  web) job=web preset=web-run ;;
  *) echo "run.sh: the program is zapovik, zapovik-fixed or web, not '$program'" >&2; exit 2 ;;
esac
# Only a missing package starts the install (which names them): a start with everything
# there runs no apt.
scripts/install-deps.sh --check "$job" 2>/dev/null || scripts/install-deps.sh "$job"
cmake --preset "$preset" >/dev/null
if [ "$program" = web ]; then
  cmake --build --preset "$preset" --target zapovik zapovik-fixed zapovik-web-site
  exec node scripts/serve-web.mjs "build/$preset/app" "${2:-0}"
fi
cmake --build --preset "$preset" --target "$program"
exec "build/$preset/app/$program"
