// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The page side of the web backend, put before the program's generated code. It keeps the
// DOM nodes and browser timers of the program's peers by number, passes their events to
// the program, and starts the program once its fonts are loaded and ends it when main()
// returns.
var ZapovikWeb = {
  nodes: new Map(),
  nextId: 1,
  quitRequested: null,
  resolveQuit: null,
  // Settles once the program has shown its window, or has shown why it cannot: the page
  // then fetches nothing more, which the site's script waits for (packaging/web/site.js).
  settle: null,
  settled: null,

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

  createTimer: function () {
    return ZapovikWeb.add({ node: null, timeout: null });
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

  // A window stays at its stored place where it fits the page's viewport whole there, as
  // on a desktop; else it moves as little as it must to be whole; where it cannot be whole
  // at all (a phone held upright), it is centred and scaled down to fit, as a display scale
  // would scale it, its layout's own coordinates unchanged.
  placeWindow: function (entry) {
    var frame = entry.node;
    if (frame.hidden || !entry.storedPlace) {
      return;
    }
    var view = document.documentElement;
    var width = frame.offsetWidth;
    var height = frame.offsetHeight;
    var left = entry.storedPlace.left;
    var top = entry.storedPlace.top;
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
    style.fontSize = Math.abs(size) + 'px';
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

  startTimer: function (id, milliseconds) {
    var entry = ZapovikWeb.nodes.get(id);
    clearTimeout(entry.timeout);
    entry.timeout = setTimeout(function () {
      entry.timeout = null;
      ZapovikWeb.send(id, 0);
    }, milliseconds);
  },

  stopTimer: function (id) {
    var entry = ZapovikWeb.nodes.get(id);
    clearTimeout(entry.timeout);
    entry.timeout = null;
  },

  quitRequest: function () {
    if (!ZapovikWeb.quitRequested) {
      ZapovikWeb.quitRequested = new Promise(function (resolve) { ZapovikWeb.resolveQuit = resolve; });
    }
    return ZapovikWeb.quitRequested;
  },

  // Each quit ends one wait: the one under way, or the next if none is, as a quit message
  // posted before a desktop loop runs ends it. A later loop waits anew.
  waitForQuit: function () {
    return ZapovikWeb.quitRequest().then(function () { ZapovikWeb.quitRequested = null; });
  },

  quit: function () {
    ZapovikWeb.quitRequest();
    ZapovikWeb.resolveQuit();
  },

  // What the program writes to its error stream is shown on the page, a line each.
  showError: function (text) {
    ZapovikWeb.settle();
    console.error(text);
    var line = ZapovikWeb.element('p', 'zapovik-error');
    line.setAttribute('role', 'alert');
    line.textContent = text;
    document.body.append(line);
  },

  // main() waits in the event loop without blocking the page: it returns long after it is
  // called, and the runtime ends then, with main()'s status, as exit() ends it. exit() then
  // throws, to unwind the stack of its caller in C, and main() has returned already.
  startProgram: function () {
    var ended = Module['ccall']('main', 'number', ['number', 'number'], [0, 0], { async: true });
    ZapovikWeb.settle();
    ended.then(function (status) {
      try {
        Module['_exit'](status);
      } catch (thrown) {
        if (thrown.name !== 'ExitStatus') {
          throw thrown;
        }
      }
    });
  },
};

ZapovikWeb.settled = new Promise(function (resolve) { ZapovikWeb.settle = resolve; });
Module['printErr'] = ZapovikWeb.showError;
// The program's name is its script's, as a desktop program's is its file's.
var zapovikScript = document.currentScript.src.replace(/[?#].*$/, '');
var zapovikProgramName = zapovikScript.replace(/^.*\//, '').replace(/\.js$/, '');

// The build writes here the hash of the .wasm this program was linked with
// (cmake/web-wasm-integrity.cmake).
var zapovikWasmIntegrity = '@ZAPOVIK_WASM_INTEGRITY@';

// The program's code is compiled as it streams in, or once whole where the server does not
// say it is WebAssembly. A page that cannot have it (opened as a file, the server gone), or
// gets a .wasm of another build (a site copied in part), says so in a line, rather than
// stay blank or run a program whose halves do not belong together.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  var url = zapovikScript.replace(/\.js$/, '.wasm');
  var fetched = function (integrity) {
    return fetch(url, { credentials: 'same-origin', integrity: integrity }).then(function (response) {
      if (!response.ok) {
        throw new Error(response.status + ' ' + response.statusText);
      }
      return response;
    });
  };
  // A file that is there but fails the hash is of another build; one that is not there
  // fails again without it, and says why.
  var checked = fetched(/^sha256-/.test(zapovikWasmIntegrity) ? zapovikWasmIntegrity : '').catch(function () {
    return fetched('').then(function () {
      throw new Error('it is not from the build of ' + zapovikProgramName + '.js');
    });
  });
  checked
    .then(function (response) {
      if (response.headers.get('Content-Type') === 'application/wasm') {
        return WebAssembly.instantiateStreaming(response, imports);
      }
      return response.arrayBuffer().then(function (code) { return WebAssembly.instantiate(code, imports); });
    })
    .then(function (result) {
      receiveInstance(result.instance, result.module);
    }, function (error) {
      ZapovikWeb.showError(zapovikProgramName + ': cannot load ' + url + ': ' + error.message);
    });
  return {};
};
Module['onAbort'] = function (what) {
  ZapovikWeb.showError(zapovikProgramName + ': ' + what);
};
Module['onExit'] = function (status) {
  document.documentElement.dataset.exitStatus = status;
};
// The window shows with its style sheet and its own fonts from the first paint, so the
// program starts once they are loaded. They load beside the program's own download, and are
// all there for a page that goes offline. A page that lacks one (a site copied in part)
// says which in a line, and shows no window drawn without it.
var zapovikPageLoaded = (function () {
  var fail = function (url) {
    return Promise.reject(new Error(zapovikProgramName + ': cannot load ' + url));
  };
  // A style sheet that did not load has no rules, or none that can be read.
  var rulesOf = function (sheet) {
    try {
      return Array.prototype.slice.call(sheet.cssRules);
    } catch (error) {
      return [];
    }
  };
  var sheets = Array.prototype.map.call(document.querySelectorAll('link[rel=stylesheet]'), function (link) {
    return link.sheet && rulesOf(link.sheet).length > 0 ? null : fail(link.href);
  });
  var unquoted = function (family) { return family.replace(/^["']|["']$/g, ''); };
  var fontUrl = function (face) {
    var url = unquoted(face.family) + ' ' + face.weight;
    Array.prototype.forEach.call(document.styleSheets, function (sheet) {
      rulesOf(sheet).forEach(function (rule) {
        var source = rule instanceof CSSFontFaceRule && /url\(["']?([^"')]*)/.exec(rule.style.getPropertyValue('src'));
        if (source && unquoted(rule.style.getPropertyValue('font-family')) === unquoted(face.family) &&
            rule.style.getPropertyValue('font-weight') === face.weight) {
          url = new URL(source[1], sheet.href).href;
        }
      });
    });
    return url;
  };
  var faces = [];
  document.fonts.forEach(function (face) {
    faces.push(face.load().catch(function () { return fail(fontUrl(face)); }));
  });
  return Promise.all(sheets.concat(faces));
})();
Module['preRun'] = [function () {
  addRunDependency('page');
  zapovikPageLoaded.then(function () { removeRunDependency('page'); }, function (error) {
    ZapovikWeb.showError(error.message);
  });
}];
Module['onRuntimeInitialized'] = ZapovikWeb.startProgram;
