# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
"""Writes the maker of a teacher's own dictation as one page that holds all it needs.

The page it saves (the program of a teacher's dictation as one page, with a marker for the
title and one for the dictation) goes inside it as the text of a hidden text area. The frame
that tries a dictation inherits this page's policy, so the policy lets in the saved page's
scripts and style sheet too, by their hashes, besides this page's own.

    make-maker-page.py TEMPLATE SAVED_PAGE STYLE RESOURCES_SCRIPT MAKER_SCRIPT ICON OUTPUT
"""
import base64
import hashlib
import html
import pathlib
import re
import sys


def source_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


def inline(text, tag, name):
    if re.search(rf"</{tag}", text, re.IGNORECASE):
        sys.exit(f"make-maker-page.py: {name} holds </{tag}, which would end it early in the page")
    return text


def policy_sources(page, directive):
    policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', page).group(1)
    sources = re.search(rf"(?:^|; ){directive} ([^;]*)", policy).group(1).split()
    return [source for source in sources if source.startswith("'sha256-")]


def main():
    template, saved_page, style, resources_script, maker_script, icon, output = sys.argv[1:]
    saved = pathlib.Path(saved_page).read_text("utf-8")
    style_text = inline(pathlib.Path(style).read_text("utf-8"), "style", style)
    resources_text = inline(pathlib.Path(resources_script).read_text("utf-8"), "script", resources_script)
    maker_text = inline(pathlib.Path(maker_script).read_text("utf-8"), "script", maker_script)
    scripts = [source_hash(resources_text), source_hash(maker_text)] + policy_sources(saved, "script-src")
    styles = [source_hash(style_text)] + policy_sources(saved, "style-src")
    fields = {
        "SCRIPT_HASHES": " ".join(scripts),
        "STYLE_HASHES": " ".join(styles),
        "ICON": "data:image/png;base64," + base64.b64encode(pathlib.Path(icon).read_bytes()).decode("ascii"),
        "STYLE": style_text,
        # A text area's text ends only at its closing tag, and its character references are
        # read back: escaped so, the page comes back byte for byte.
        "SAVED_PAGE": html.escape(saved, quote=False),
        "RESOURCES_SCRIPT": resources_text,
        "MAKER_SCRIPT": maker_text,
    }
    page = re.sub(r"@([A-Z_]+)@", lambda match: fields[match.group(1)], pathlib.Path(template).read_text("utf-8"))
    pathlib.Path(output).write_text(page, "utf-8")


main()
