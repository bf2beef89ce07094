#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Installs what is needed, builds, and starts zapovik (or the program named, e.g. zapovik-fixed).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-zapovik}
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target "$program"
exec "build/default/app/$program"
