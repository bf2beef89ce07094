# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
"""Writes a web program as one page that holds all it needs, to be opened as a file.

The program's script, its code (as base64, which the loader fetches as a data: URL and
checks against the hash the script carries), the style sheet with its fonts and the icon
go inside the page; the page's Content-Security-Policy lets in only those scripts and that
style sheet, by their hashes, and nothing from outside.

    web-whole-page.py [--for-maker] TEMPLATE PROGRAM SCRIPT CODE STYLE ICON WHOLE_CHECK OUTPUT

With --for-maker it writes the page that the maker of a teacher's own dictation saves
(maker/), with a marker for the page's title and one for the dictation, which the page
holds as a resource of its own (components/web/page-resources.js).
"""
import base64
import hashlib
import pathlib
import re
import sys


def data_url(kind, content):
    return f"data:{kind};base64,{base64.b64encode(content).decode('ascii')}"


def source_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


def inline(text, tag, name):
    # The page's parser would end the element at the first closing tag inside it.
    if re.search(rf"</{tag}", text, re.IGNORECASE):
        sys.exit(f"web-whole-page.py: {name} holds </{tag}, which would end it early in the page")
    return text


# What the maker puts in the page it saves: the title, and the element that holds the dictation.
MAKER_MARKERS = {"TITLE": "@ZAPOVIK_TITLE@", "RESOURCES": "@ZAPOVIK_DICTATION@\n"}


def main():
    arguments = sys.argv[1:]
    for_maker = arguments[0] == "--for-maker"
    template, program, script, code, style, icon, whole_check, output = arguments[1:] if for_maker else arguments
    style_path = pathlib.Path(style)

    def embedded_font(match):
        font = style_path.parent / match.group(1)
        return f'url("{data_url("font/woff2", font.read_bytes())}")'

    style_text = inline(re.sub(r'url\("([^"]+\.woff2)"\)', embedded_font, style_path.read_text("utf-8")), "style",
                        style)
    script_text = inline(pathlib.Path(script).read_text("utf-8"), "script", script)
    check_text = inline(pathlib.Path(whole_check).read_text("utf-8"), "script", whole_check)
    fields = {
        "PROGRAM": program,
        "TITLE": program,
        "RESOURCES": "",
        "SCRIPT_HASHES": f"{source_hash(check_text)} {source_hash(script_text)}",
        "STYLE_HASH": source_hash(style_text),
        "ICON": data_url("image/png", pathlib.Path(icon).read_bytes()),
        "WHOLE_CHECK": check_text,
        "STYLE": style_text,
        "CODE": base64.b64encode(pathlib.Path(code).read_bytes()).decode("ascii"),
        "SCRIPT": script_text,
    }
    if for_maker:
        fields.update(MAKER_MARKERS)
    page = re.sub(r"@([A-Z_]+)@", lambda match: fields[match.group(1)], pathlib.Path(template).read_text("utf-8"))
    if for_maker:
        for marker in MAKER_MARKERS.values():
            if page.count(marker) != 1:
                sys.exit(f"web-whole-page.py: the page for the maker must hold {marker.strip()} once")
    pathlib.Path(output).write_text(page, "utf-8")


main()
