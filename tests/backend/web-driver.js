// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The page side of the web test driver, put before the suite's generated code. It reads
// what the backend's DOM shows, and hands input to the runner (web-runner.mjs), which
// performs it through Playwright as trusted input: window.zapovikUserInput is the
// runner's, exposed to the page.
var ZapovikDriver = {
  inputTimeout: 5000,

  // The case's stack sleeps until woken; a wake while it is awake ends its next sleep at once.
  woken: false,
  wakeSleeper: null,
  sleep: function () {
    if (ZapovikDriver.woken) {
      ZapovikDriver.woken = false;
      return Promise.resolve();
    }
    return new Promise(function (resolve) { ZapovikDriver.wakeSleeper = resolve; }).then(function () {
      ZapovikDriver.woken = false;
    });
  },
  wake: function () {
    ZapovikDriver.woken = true;
    if (ZapovikDriver.wakeSleeper) {
      var wakeSleeper = ZapovikDriver.wakeSleeper;
      ZapovikDriver.wakeSleeper = null;
      wakeSleeper();
    }
  },

  // Resolves to whether the runner performed the input in time.
  userInput: function (input) {
    var late = new Promise(function (resolve) {
      setTimeout(function () { resolve(false); }, ZapovikDriver.inputTimeout);
    });
    return Promise.race([window.zapovikUserInput(input).then(function () { return true; }), late]);
  },

  // GoogleTest's arguments, one a line, from the page's query.
  pageArguments: function () {
    var query = location.search.replace(/^\?/, '');
    return query === '' ? '' : query.split('&').map(decodeURIComponent).join('\n');
  },

  // The newest window, or a control by the name the page side marks it with; a case has
  // one form at a time, so the newest window is its form's.
  find: function (name, isForm) {
    var found = isForm ? document.querySelectorAll('.zapovik-window')
                       : document.querySelectorAll('[data-name="' + CSS.escape(name) + '"]');
    return found.length > 0 ? found[found.length - 1] : null;
  },

  // A window's caption is its title bar's.
  caption: function (name, isForm) {
    var element = ZapovikDriver.find(name, isForm);
    if (element === null) {
      return null;
    }
    return (isForm ? element.querySelector('.zapovik-caption') : element).textContent;
  },

  // Each flag is -1 when there is no such element.
  visible: function (name, isForm) {
    var element = ZapovikDriver.find(name, isForm);
    return element === null ? -1 : Number(element.checkVisibility());
  },

  // A control with no disabled state of its own (a text) is marked disabled for assistive
  // technology, as it is shown greyed.
  enabled: function (name, isForm) {
    var element = ZapovikDriver.find(name, isForm);
    if (element === null) {
      return -1;
    }
    if (isForm) {
      return Number(!element.querySelector('.zapovik-client').inert);
    }
    return Number(!element.matches(':disabled, [aria-disabled=true]') && element.closest('[inert]') === null);
  },

  // The size in CSS pixels and the weight the engine draws the control's text in.
  font: function (name) {
    var element = ZapovikDriver.find(name, false);
    if (element === null) {
      return { size: NaN, bold: false };
    }
    var style = getComputedStyle(element);
    return { size: parseFloat(style.fontSize), bold: Number(style.fontWeight) >= 700 };
  },

  position: function (name) {
    var element = ZapovikDriver.find(name, false);
    return element === null ? NaN : element.valueAsNumber;
  },

  // The middle of the element where the page shows it; a hidden control has no box, so its
  // stored place in the window's client area is taken, where a user's click would land.
  middle: function (element) {
    var box = element.getBoundingClientRect();
    if (box.width > 0 && box.height > 0) {
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    }
    var client = element.closest('.zapovik-client').getBoundingClientRect();
    var style = element.style;
    return {
      x: client.left + parseFloat(style.left || '0') + parseFloat(style.width || '0') / 2,
      y: client.top + parseFloat(style.top || '0') + parseFloat(style.height || '0') / 2,
    };
  },

  click: function (name) {
    var element = ZapovikDriver.find(name, false);
    return element === null ? Promise.resolve(false) : ZapovikDriver.userInput({ click: ZapovikDriver.middle(element) });
  },

  closeWindow: function () {
    var frame = ZapovikDriver.find('', true);
    return frame === null ? Promise.resolve(false)
                          : ZapovikDriver.userInput({ click: ZapovikDriver.middle(frame.querySelector('.zapovik-close')) });
  },

  // The slider takes the focus as a user's Tab would give it; a disabled one cannot, so
  // the key then goes to the page, as it would for a user.
  press: function (name, key) {
    var element = ZapovikDriver.find(name, false);
    if (element === null) {
      return Promise.resolve(false);
    }
    if (document.activeElement) {
      document.activeElement.blur();
    }
    element.focus();
    return ZapovikDriver.userInput({ press: key });
  },
};
