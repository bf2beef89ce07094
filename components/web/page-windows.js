// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The page side of the forms' peers (form.cpp): a window each, a frame with our own title bar
// around a client area, on the page as on a desktop. Each is known by its peer's address,
// which its close box's click gives back to the peer.
var ZapovikWindows = (function () {
  var table = new Map();

  var element = function (tag, className) {
    var made = document.createElement(tag);
    made.className = className;
    return made;
  };

  // A window stays at its stored place where it fits the page's viewport whole there, as
  // on a desktop; else it moves as little as it must to be whole; where it cannot be whole
  // at all (a phone held upright), it is centred and scaled down to fit, as a display scale
  // would scale it, its layout's own coordinates unchanged.
  var place = function (entry) {
    var frame = entry.frame;
    if (frame.hidden || !entry.stored) {
      return;
    }
    var view = document.documentElement;
    var width = frame.offsetWidth;
    var height = frame.offsetHeight;
    var left = entry.stored.left;
    var top = entry.stored.top;
    var scale = Math.min(1, view.clientWidth / width, view.clientHeight / height);
    if (scale < 1) {
      left = (view.clientWidth - width * scale) / 2;
      top = (view.clientHeight - height * scale) / 2;
    } else {
      left = Math.max(0, Math.min(left, view.clientWidth - width));
      top = Math.max(0, Math.min(top, view.clientHeight - height));
    }
    frame.style.left = left + 'px';
    frame.style.top = top + 'px';
    frame.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
  };

  return {
    // The main window's caption is the page's title, as a desktop's task list shows it.
    make: function (peer, namesThePage) {
      var frame = element('section', 'zapovik-window');
      var titleBar = element('div', 'zapovik-title-bar');
      var caption = element('span', 'zapovik-caption');
      var close = element('button', 'zapovik-close');
      var entry = { frame: frame, caption: caption, client: element('div', 'zapovik-client'), namesThePage: namesThePage,
                    listeners: new AbortController() };
      var options = { signal: entry.listeners.signal };
      close.addEventListener('click', function () { Module['_zapovik_window_closed'](peer); }, options);
      // Placed anew on resizing the browser and on turning the device, while the window lasts.
      window.addEventListener('resize', function () { place(entry); }, options);
      caption.id = 'zapovik-caption-' + peer;
      frame.setAttribute('aria-labelledby', caption.id);
      close.type = 'button';
      // The close box is for the mouse, as on a desktop; Tab moves between the window's controls.
      close.tabIndex = -1;
      close.title = 'Закрити';
      close.setAttribute('aria-label', 'Закрити');
      close.textContent = '×';
      titleBar.append(caption, close);
      frame.append(titleBar, entry.client);
      frame.hidden = true;
      document.body.append(frame);
      table.set(peer, entry);
    },

    destroy: function (peer) {
      var entry = table.get(peer);
      entry.listeners.abort();
      entry.frame.remove();
      table.delete(peer);
    },

    // Where the window's controls go (page-controls.js).
    client: function (peer) {
      return table.get(peer).client;
    },

    setCaption: function (peer, text) {
      var entry = table.get(peer);
      entry.caption.textContent = text;
      if (entry.namesThePage) {
        document.title = text;
      }
    },

    // A window's place is its frame's; its size is the client area's.
    setBounds: function (peer, left, top, width, height) {
      var entry = table.get(peer);
      entry.client.style.width = width + 'px';
      entry.client.style.height = height + 'px';
      entry.stored = { left: left, top: top };
      place(entry);
    },

    setVisible: function (peer, visible) {
      var entry = table.get(peer);
      entry.frame.hidden = !visible;
      place(entry);
    },

    setEnabled: function (peer, enabled) {
      table.get(peer).client.inert = !enabled;
    },

    // The title bar's texts are in the window's font family, at the style sheet's sizes.
    setFont: function (peer, family) {
      table.get(peer).frame.style.fontFamily = family;
    },
  };
})();
