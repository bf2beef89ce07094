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

  // «На весь екран» (projector mode): the main window filling the screen, scaled up as a
  // display scale would scale it. The browser's full screen where it has one; where it has
  // none (an iPhone), the page's viewport. The page's own control for it sits at the top,
  // outside the window, in the strip kept for it; Esc, or the control again, leaves.
  var projector = { on: false, control: null, strip: 44 };
  var controlText = function () { return projector.on ? 'Звичайний розмір' : 'На весь екран'; };
  // A page of its own, not the maker's frame that tries a dictation.
  var ownPage = window.self === window.top;

  // A page of its own fits its window to a viewport no larger than a tablet's, each way up:
  // a phone or tablet, held either way.
  var fitsTheViewport = function (view) {
    return projector.on || (ownPage && view.clientWidth <= 1024 && view.clientHeight <= 1024);
  };

  // A window stays at its stored place where it fits the page's viewport whole there, as
  // on a desktop; else it moves as little as it must to be whole; where it cannot be whole
  // at all, it is centred and scaled down to fit. Where the viewport is fitted (above), the
  // window is scaled up or down to fill it below the control's strip, centred. A scale is a
  // display scale's: the layout's own coordinates unchanged, the text drawn at its size.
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
    if (entry.namesThePage && fitsTheViewport(view)) {
      var below = view.clientHeight - projector.strip;
      scale = Math.min(view.clientWidth / width, below / height);
      left = (view.clientWidth - width * scale) / 2;
      top = projector.strip + (below - height * scale) / 2;
    } else if (scale < 1) {
      left = (view.clientWidth - width * scale) / 2;
      top = (view.clientHeight - height * scale) / 2;
    } else {
      left = Math.max(0, Math.min(left, view.clientWidth - width));
      top = Math.max(0, Math.min(top, view.clientHeight - height));
    }
    frame.style.left = left + 'px';
    frame.style.top = top + 'px';
    frame.style.transform = scale !== 1 ? 'scale(' + scale + ')' : '';
  };

  var placeAll = function () {
    table.forEach(place);
  };

  var project = function (on) {
    if (projector.on === on) {
      return;
    }
    projector.on = on;
    document.documentElement.classList.toggle('zapovik-projecting', on);
    projector.control.textContent = controlText();
    var fullScreen = document.documentElement.requestFullscreen && document.fullscreenEnabled;
    if (on && fullScreen && !document.fullscreenElement) {
      // Without the browser's full screen (refused, or none), the viewport is still filled.
      document.documentElement.requestFullscreen().catch(function () {});
    } else if (!on && document.fullscreenElement) {
      document.exitFullscreen().catch(function () {});
    }
    placeAll();
  };

  var makeProjectorControl = function (signal) {
    var control = element('button', 'zapovik-projector');
    control.type = 'button';
    control.textContent = controlText();
    control.hidden = true;
    control.addEventListener('click', function () { project(!projector.on); }, { signal: signal });
    // The browser's own Esc, or F11 toggled off, ends its full screen; the page's mode with it.
    document.addEventListener('fullscreenchange', function () {
      if (!document.fullscreenElement) {
        project(false);
      }
      placeAll();
    }, { signal: signal });
    document.addEventListener('keydown', function (event) {
      if (event.key === 'Escape' && projector.on) {
        project(false);
      }
    }, { signal: signal });
    document.body.append(control);
    projector.control = control;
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
      // The window drawn before the program runs (page-stored-window.js) has none to tell yet.
      close.addEventListener('click', function () {
        if (Module['_zapovik_window_closed']) {
          Module['_zapovik_window_closed'](peer);
        }
      }, options);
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
      if (namesThePage && ownPage) {
        makeProjectorControl(entry.listeners.signal);
        entry.control = projector.control;
      }
      table.set(peer, entry);
    },

    // The page leaves its full screen with the program's window, not with the window drawn
    // before the program ran, which the program's takes over.
    destroy: function (peer, how) {
      var entry = table.get(peer);
      if (entry.control) {
        if (!how || how.leavingFullScreen) {
          project(false);
        }
        entry.control.remove();
        projector.control = null;
      }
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
      if (entry.control) {
        entry.control.hidden = !visible;
      }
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
