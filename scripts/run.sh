#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Installs what is needed, builds, and starts zapovik (or the program named, e.g. zapovik-fixed).
# "web" builds both web pages instead and serves them on 127.0.0.1, printing their addresses.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-zapovik}
# Only a missing package starts the install (which names them): a start with everything
# there runs no apt.
scripts/install-deps.sh --check 2>/dev/null || scripts/install-deps.sh
if [ "$program" = web ]; then
  cmake --preset web >/dev/null
  cmake --build --preset web --target zapovik zapovik-fixed zapovik-web-site
  exec node scripts/serve-web.mjs build/web/app "${2:-0}"
fi
cmake --preset default >/dev/null
cmake --build --preset default --target "$program"
exec "build/default/app/$program"
