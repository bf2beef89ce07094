// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The error line: a line on the page for each line the program writes to its error stream,
// or the loader (page-loader.js) says it could not load, where no console is open. What
// went wrong is said in Ukrainian, as the window speaks, for the learner or the teacher; the
// technical reason follows in brackets, in English, for whoever helps them.
var ZapovikErrors = {
  show: function (text) {
    console.error(text);
    var line = document.createElement('p');
    line.className = 'zapovik-error';
    line.setAttribute('role', 'alert');
    line.textContent = text;
    document.body.appendChild(line);
  },

  say: function (program, said, reason) {
    ZapovikErrors.show(program + ': ' + said + ' (' + reason + ')');
  },

  // What the loader can say, each with what to do about it.
  notLoaded: 'не вдалося завантажити диктант. Оновіть сторінку, а якщо не допоможе, повідомте тому, хто веде сайт.',
  mixedBuilds: 'файли диктанту на сайті з різних версій. Оновіть сторінку, а якщо не допоможе, повідомте тому, хто веде сайт.',
  damagedFile: 'цей файл неповний або пошкоджений. Завантажте його знову.',
  stopped: 'диктант зупинився через помилку. Оновіть сторінку.',
  // A page of one file runs WebAssembly only; these are the first versions whose policy
  // lets it in ('wasm-unsafe-eval').
  noWebAssembly: 'цей браузер не запускає диктант з файлу. Потрібен Chrome чи Edge 97, Firefox 102 або Safari 16 ' +
    'чи новіші, з увімкненим WebAssembly. Або відкрийте диктант на сайті.',
  oldBrowser: 'цей браузер застарий для диктанту. Потрібен Chrome чи Edge 109, Firefox 115 або Safari 15.2 чи новіші.',
};
