// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The site's own script, in each of its pages. It registers the service worker that keeps
// the whole site for use offline once a page has loaded; and where a program's script could
// not load (a site copied in part), it says so in the line a program shows for its start-up
// error. It is deferred, so that it holds up none of the page's other downloads: it runs
// once the page is parsed, when the program's script has run (and marked the page with its
// data-zapovik, components/web/page-loader.js) or failed to load.
(function () {
  var state = document.documentElement.dataset;
  var program = document.querySelector('body script[src]');
  if (program && !state.zapovik) {
    var url = program.src.replace(/[?#].*$/, '');
    // The words of the program's own line for this (ZapovikErrors.notLoaded), which did not load.
    var text = url.replace(/^.*\//, '').replace(/\.js$/, '') + ': не вдалося завантажити диктант. Оновіть сторінку, ' +
      'а якщо не допоможе, повідомте тому, хто веде сайт. (cannot load ' + url + ')';
    console.error(text);
    var line = document.createElement('p');
    line.className = 'zapovik-error';
    line.setAttribute('role', 'alert');
    line.textContent = text;
    document.body.append(line);
  }

  // Without a secure origin (plain http on a school's network) there is no worker: the pages
  // then load from the host each time, as any page does.
  if (!('serviceWorker' in navigator)) {
    return;
  }
  // It registers once its program has its window up (data-zapovik "settled"), so that the
  // worker's downloads do not hold up the page's own, and take from the browser's cache what
  // the page has just fetched.
  var register = function () {
    navigator.serviceWorker.register('service-worker.js').catch(function (error) {
      console.info('The site is not kept for use offline: ' + error.message);
    });
  };
  window.addEventListener('load', function () {
    if (state.zapovik === 'loading') {
      document.addEventListener('zapovik-settled', register, { once: true });
    } else {
      register();
    }
  }, { once: true });
})();
