#!/usr/bin/env bash
# clang-tidy's bugprone checks over the project's own sources, on the default build's compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' | grep -vE '^(bench|components/win32)/' | xargs -P "$(nproc)" -n 4 clang-tidy -p build/default --quiet
