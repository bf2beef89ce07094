// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The first script of a program built as JavaScript alone, which the page of its WebAssembly
// build loads where WebAssembly is refused (page-loader.js). That build's script has stopped
// where it would have loaded its code, and leaves its Module behind: this one starts afresh.
Module = { zapovikBuiltAsJavaScript: true };
