#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

"""Gives a cut-down font the family name the page knows it by, and no line gap, and writes
it as WOFF2.

  web-font-name.py SUBSET.ttf "FONT FAMILY" "PAGE FAMILY" OUTPUT.woff2

Every name record that names the font (its family, full, unique and PostScript names)
has FONT FAMILY replaced by PAGE FAMILY; the copyright, licence and version records stay.
The line gap is left out of a line's height, as the desktop toolkits draw a label's text:
its cell (ascent and descent) from the top of its box. A style sheet's line-gap-override
says the same, but WebKitGTK does not take it, and since 2.54 sets the text half the gap
lower. The timestamps stay those of Debian's font, so the same fonts give the same bytes.
"""

import sys

from fontTools.ttLib import TTFont

# Family, unique ID, full name, PostScript name, typographic, WWS and variations family.
NAMING_RECORDS = {1, 3, 4, 6, 16, 21, 25}


def main(subset, font_family, page_family, output):
    font = TTFont(subset, recalcTimestamp=False)
    for record in font["name"].names:
        if record.nameID in NAMING_RECORDS:
            text = record.toUnicode()
            text = text.replace(font_family, page_family)
            text = text.replace(font_family.replace(" ", ""), page_family.replace(" ", ""))
            record.string = text
    font["hhea"].lineGap = 0
    font["OS/2"].sTypoLineGap = 0
    font.flavor = "woff2"
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__.strip())
    main(*sys.argv[1:])
