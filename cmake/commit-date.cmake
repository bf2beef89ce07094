# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The date of the commit a release tarball was made from, as seconds since 1970: git archive
# writes it in here (see .gitattributes). In a git checkout the line below stays unfilled.
set(ZAPOVIK_COMMIT_DATE "$Format:%ct$")
