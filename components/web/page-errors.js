// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The error line: a line on the page for each line the program writes to its error stream,
// or the loader (page-loader.js) says it could not load, where no console is open.
var ZapovikErrors = {
  show: function (text) {
    console.error(text);
    var line = document.createElement('p');
    line.className = 'zapovik-error';
    line.setAttribute('role', 'alert');
    line.textContent = text;
    document.body.append(line);
  },
};
