// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The error line: what the program writes to its error stream, shown on the page.
Object.assign(ZapovikWeb, {
  // Settles once the program has shown its window, or has shown why it cannot: the page
  // then fetches nothing more, which the site's script waits for (packaging/web/site.js).
  settle: null,
  settled: null,

  // What the program writes to its error stream is shown on the page, a line each.
  showError: function (text) {
    ZapovikWeb.settle();
    console.error(text);
    var line = ZapovikWeb.element('p', 'zapovik-error');
    line.setAttribute('role', 'alert');
    line.textContent = text;
    document.body.append(line);
  },
});

ZapovikWeb.settled = new Promise(function (resolve) { ZapovikWeb.settle = resolve; });
Module['printErr'] = ZapovikWeb.showError;
