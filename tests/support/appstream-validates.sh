#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# appstreamcli finds no error or warning in the AppStream data of a folder tree (as lintian
# checks a .deb) or of one file; save, where the build is given no homepage, the warning that
# asks for one (appstreamcli 1.0 gives it, 0.16 does not).
#   appstream-validates.sh TREE_OR_FILE [HOMEPAGE]
set -euo pipefail
if [ -d "$1" ]; then command=validate-tree; else command=validate; fi
output=$(appstreamcli "$command" --no-net "$1" 2>&1) && exit 0
problems=$(sed -n 's/^ *\([EW]: .*\)/\1/p' <<<"$output")
if [ -z "${2:-}" ] && [ "$problems" = "W: org.zapovik.Zapovik:~: url-homepage-missing" ]; then
  echo "appstreamcli asks only for the homepage, which this build is not given"
  exit 0
fi
echo "$output" >&2
echo "FAIL: appstreamcli $command finds more than it may in $1" >&2
exit 1
