// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The error line of a page that holds its program in itself, for when the program never
// ran: the file was cut short before the program, or changed where the page's policy then
// refuses the program's script. The program itself says what else goes wrong.
(function () {
  var program = document.currentScript.dataset.program;
  document.addEventListener('DOMContentLoaded', function () {
    // The program's loader marks the page as it runs (page-loader.js).
    if (!document.documentElement.dataset.zapovik) {
      var line = document.createElement('p');
      line.className = 'zapovik-error';
      line.setAttribute('role', 'alert');
      // The words of the program's own line for this (ZapovikErrors.damagedFile), which did not run.
      line.textContent = program + ': цей файл неповний або пошкоджений. Завантажте його знову. ' +
        '(the program in this file did not run)';
      document.body.append(line);
    }
  });
})();
