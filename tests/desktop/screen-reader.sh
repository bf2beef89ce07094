#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The screen reader's view of the program through AT-SPI, on a private Xvfb and a private
# D-Bus session, on which the accessibility bus of at-spi2-core starts as on a desktop.
#   screen-reader.sh [--dictation] PROGRAM
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
start_xvfb
# The accessibility bus keeps its switch in GSettings: in memory, not in the user's dconf.
export GSETTINGS_BACKEND=memory
# dbus-run-session ends the session bus, and the accessibility bus with it, when the test ends.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen-reader.py" "$@"
