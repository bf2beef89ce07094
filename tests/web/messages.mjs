// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The error lines a person reads, byte for byte: what went wrong in Ukrainian, then the
// technical reason in brackets for whoever helps.
const line = (said) => (program, reason) => `${program}: ${said} (${reason})`;

export const notLoaded = line('не вдалося завантажити диктант. Оновіть сторінку, а якщо не допоможе, повідомте тому, ' +
  'хто веде сайт.');
export const mixedBuilds = line('файли диктанту на сайті з різних версій. Оновіть сторінку, а якщо не допоможе, ' +
  'повідомте тому, хто веде сайт.');
export const damagedFile = line('цей файл неповний або пошкоджений. Завантажте його знову.');
export const noWebAssembly = line('цей браузер не запускає диктант з файлу. Потрібен Chrome чи Edge 97, Firefox 102 ' +
  'або Safari 16 чи новіші, з увімкненим WebAssembly. Або відкрийте диктант на сайті.');
export const oldBrowser = line('цей браузер застарий для диктанту. Потрібен Chrome чи Edge 109, Firefox 115 або ' +
  'Safari 15.2 чи новіші.');
// The program's own line where it cannot start, as on the desktop.
export const cannotStart = (program, reason) => `${program}: не вдалося запустити диктант: ${reason}`;
