// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The page side of the web backend, put before the program's generated code with the other
// page-*.js files, the first of them. It keeps the DOM nodes and browser timers of the
// program's peers by number and passes their events to the program; the others add to it
// the window's place (page-window.js), the timers and the event loop (page-loop.js) and the
// error line (page-errors.js), and page-loader.js loads the program.
var ZapovikWeb = {
  nodes: new Map(),
  nextId: 1,

  add: function (entry) {
    var id = ZapovikWeb.nextId++;
    entry.listeners = new AbortController();
    ZapovikWeb.nodes.set(id, entry);
    return id;
  },

  node: function (id) {
    return ZapovikWeb.nodes.get(id).node;
  },

  element: function (tag, className) {
    var element = document.createElement(tag);
    element.className = className;
    return element;
  },

  // A window: a frame with our own title bar around a client area, on the page as on a desktop.
  createWindow: function () {
    var frame = ZapovikWeb.element('section', 'zapovik-window');
    var titleBar = ZapovikWeb.element('div', 'zapovik-title-bar');
    var caption = ZapovikWeb.element('span', 'zapovik-caption');
    var close = ZapovikWeb.element('button', 'zapovik-close');
    var client = ZapovikWeb.element('div', 'zapovik-client');
    var id = ZapovikWeb.add({ node: frame, caption: caption, close: close, client: client });
    var entry = ZapovikWeb.nodes.get(id);
    // Placed anew on resizing the browser and on turning the device, while the window lasts.
    window.addEventListener('resize', function () { ZapovikWeb.placeWindow(entry); },
      { signal: entry.listeners.signal });
    caption.id = 'zapovik-caption-' + id;
    frame.setAttribute('aria-labelledby', caption.id);
    close.type = 'button';
    // The close box is for the mouse, as on a desktop; Tab moves between the window's controls.
    close.tabIndex = -1;
    close.title = 'Закрити';
    close.setAttribute('aria-label', 'Закрити');
    close.textContent = '×';
    titleBar.append(caption, close);
    frame.append(titleBar, client);
    frame.hidden = true;
    document.body.append(frame);
    return id;
  },

  createControl: function (windowId, kind, name) {
    var tags = { label: 'div', namingLabel: 'label', button: 'button', range: 'input' };
    var element = ZapovikWeb.element(tags[kind], 'zapovik-' + kind);
    if (kind === 'button') {
      element.type = 'button';
    } else if (kind === 'range') {
      element.type = 'range';
    } else if (kind === 'label') {
      // A screen reader reads a label's new text as it appears, as on the desktop: each word.
      element.setAttribute('aria-live', 'polite');
    }
    element.dataset.name = name;
    var id = ZapovikWeb.add({ node: element });
    element.id = 'zapovik-' + id;
    ZapovikWeb.nodes.get(windowId).client.append(element);
    return id;
  },

  destroy: function (id) {
    var entry = ZapovikWeb.nodes.get(id);
    entry.listeners.abort();
    if (entry.timeout !== undefined && entry.timeout !== null) {
      clearTimeout(entry.timeout);
    }
    if (entry.node) {
      entry.node.remove();
    }
    ZapovikWeb.nodes.delete(id);
  },

  send: function (id, value) {
    Module['_zapovik_web_event'](id, value);
  },

  // Each node raises one kind of event, with a number: a click, a new slider value, a close,
  // a timeout (which startTimer sends).
  listen: function (id) {
    var entry = ZapovikWeb.nodes.get(id);
    var options = { signal: entry.listeners.signal };
    if (!entry.node) {
      return;
    }
    if (entry.close) {
      entry.close.addEventListener('click', function () { ZapovikWeb.send(id, 0); }, options);
      return;
    }
    var element = entry.node;
    if (element.type === 'range') {
      element.addEventListener('input', function () { ZapovikWeb.send(id, element.valueAsNumber); }, options);
      element.addEventListener('keydown', function (event) {
        var step = { PageUp: entry.pageSize, PageDown: -entry.pageSize }[event.key];
        if (step !== undefined && !element.disabled) {
          event.preventDefault();
          ZapovikWeb.send(id, element.valueAsNumber + step);
        }
      }, options);
    } else {
      element.addEventListener('click', function () { ZapovikWeb.send(id, 0); }, options);
    }
  },

  setText: function (id, text) {
    var entry = ZapovikWeb.nodes.get(id);
    if (entry.caption) {
      entry.caption.textContent = text;
      document.title = text;
    } else {
      entry.node.textContent = text;
    }
  },

  setBounds: function (id, left, top, width, height) {
    var entry = ZapovikWeb.nodes.get(id);
    if (entry.client) {
      // A window's place is its frame's; its size is the client area's.
      entry.client.style.width = width + 'px';
      entry.client.style.height = height + 'px';
      entry.storedPlace = { left: left, top: top };
      ZapovikWeb.placeWindow(entry);
      return;
    }
    entry.node.style.left = left + 'px';
    entry.node.style.top = top + 'px';
    entry.node.style.width = width + 'px';
    entry.node.style.height = height + 'px';
  },

  setVisible: function (id, visible) {
    var entry = ZapovikWeb.nodes.get(id);
    entry.node.hidden = !visible;
    if (entry.client) {
      ZapovikWeb.placeWindow(entry);
    }
  },

  setEnabled: function (id, enabled) {
    var entry = ZapovikWeb.nodes.get(id);
    if (entry.client) {
      entry.client.inert = !enabled;
    } else if ('disabled' in entry.node) {
      entry.node.disabled = !enabled;
    } else {
      // A label has no disabled state of its own: it is marked so, and greyed (window.css).
      if (enabled) {
        entry.node.removeAttribute('aria-disabled');
      } else {
        entry.node.setAttribute('aria-disabled', 'true');
      }
    }
  },

  // A positive height is the whole character cell, as in the layouts' format; the size that
  // gives that cell is measured on the loaded font.
  setFont: function (id, family, height, bold, color) {
    var style = ZapovikWeb.node(id).style;
    var weight = bold ? '700' : '400';
    var size = height;
    if (height > 0) {
      var probe = document.createElement('canvas').getContext('2d');
      probe.font = weight + ' 100px ' + family;
      var metrics = probe.measureText('X');
      size = height * 100 / (metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
    }
    style.fontFamily = family;
    style.fontSize = size === 0 ? '' : Math.abs(size) + 'px';
    style.fontWeight = weight;
    style.color = color;
  },

  setAlignment: function (id, alignment) {
    ZapovikWeb.node(id).style.textAlign = alignment;
  },

  setRange: function (id, min, max, position, lineSize, pageSize) {
    var entry = ZapovikWeb.nodes.get(id);
    var element = entry.node;
    entry.pageSize = pageSize;
    element.min = min;
    element.max = max;
    element.step = lineSize;
    element.value = position;
    var ticks = document.getElementById(element.id + '-ticks');
    if (!ticks) {
      ticks = document.createElement('datalist');
      ticks.id = element.id + '-ticks';
      element.after(ticks);
      element.setAttribute('list', ticks.id);
    }
    ticks.replaceChildren();
    for (var value = min; value <= max; value += lineSize) {
      ticks.append(new Option('', value));
    }
  },

  nameControl: function (labelId, controlId) {
    ZapovikWeb.node(labelId).htmlFor = ZapovikWeb.node(controlId).id;
  },

  // Tab follows the order of the nodes, so the tab stops are put at the end in their order.
  moveToEnd: function (id) {
    var element = ZapovikWeb.node(id);
    var ticks = element.list;
    element.parentNode.append(element);
    if (ticks) {
      element.after(ticks);
    }
  },

  focus: function (id) {
    ZapovikWeb.node(id).focus();
  },
};
