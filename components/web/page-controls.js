// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The page side of the controls' peers (control.cpp and the peer of each kind): an element
// each in the element its caller puts it in, its window's client area. Each is known by its
// peer's address, which a button's click and a slider's move give back to the peer.
var ZapovikControls = (function () {
  var table = new Map();

  var element = function (peer) {
    return table.get(peer).element;
  };

  return {
    make: function (peer, parent, kind, name) {
      var shown = document.createElement({ label: 'div', namingLabel: 'label', button: 'button', range: 'input' }[kind]);
      var entry = { element: shown, listeners: new AbortController() };
      var options = { signal: entry.listeners.signal };
      var moved = function (value) { Module['_zapovik_slider_moved'](peer, value); };
      shown.className = 'zapovik-' + kind;
      if (kind === 'button') {
        shown.type = 'button';
        shown.addEventListener('click', function () { Module['_zapovik_button_clicked'](peer); }, options);
      } else if (kind === 'range') {
        shown.type = 'range';
        shown.addEventListener('input', function () { moved(shown.valueAsNumber); }, options);
        // The page keys move it by the page size, which the browser's range does not have.
        shown.addEventListener('keydown', function (event) {
          var step = { PageUp: entry.pageSize, PageDown: -entry.pageSize }[event.key];
          if (step !== undefined && !shown.disabled) {
            event.preventDefault();
            moved(shown.valueAsNumber + step);
          }
        }, options);
      } else if (kind === 'label') {
        // A screen reader reads a label's new text as it appears, as on the desktop: each word.
        shown.setAttribute('aria-live', 'polite');
      }
      shown.dataset.name = name;
      shown.id = 'zapovik-' + peer;
      parent.append(shown);
      table.set(peer, entry);
    },

    destroy: function (peer) {
      var entry = table.get(peer);
      entry.listeners.abort();
      entry.element.remove();
      if (entry.ticks) {
        entry.ticks.remove();
      }
      table.delete(peer);
    },

    setText: function (peer, text) {
      element(peer).textContent = text;
    },

    setBounds: function (peer, left, top, width, height) {
      var style = element(peer).style;
      style.left = left + 'px';
      style.top = top + 'px';
      style.width = width + 'px';
      style.height = height + 'px';
    },

    setVisible: function (peer, visible) {
      element(peer).hidden = !visible;
    },

    setEnabled: function (peer, enabled) {
      var shown = element(peer);
      if ('disabled' in shown) {
        shown.disabled = !enabled;
      } else if (enabled) {
        shown.removeAttribute('aria-disabled');
      } else {
        // A label has no disabled state of its own: it is marked so, and greyed (window.css).
        shown.setAttribute('aria-disabled', 'true');
      }
    },

    // A positive height is the whole character cell, as in the layouts' format; the size that
    // gives that cell is measured on the loaded font.
    setFont: function (peer, family, height, bold, color) {
      var style = element(peer).style;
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

    setAlignment: function (peer, alignment) {
      element(peer).style.textAlign = alignment;
    },

    setRange: function (peer, min, max, position, lineSize, pageSize) {
      var entry = table.get(peer);
      var slider = entry.element;
      entry.pageSize = pageSize;
      slider.min = min;
      slider.max = max;
      slider.step = lineSize;
      slider.value = position;
      // The marks under the slider are a <datalist> of its own, kept and removed with it.
      if (!entry.ticks) {
        entry.ticks = document.createElement('datalist');
        entry.ticks.id = slider.id + '-ticks';
        slider.after(entry.ticks);
        slider.setAttribute('list', entry.ticks.id);
      }
      entry.ticks.replaceChildren();
      for (var value = min; value <= max; value += lineSize) {
        entry.ticks.append(new Option('', value));
      }
    },

    // The label names the control, for screen readers, and a click on it focuses the control.
    nameControl: function (label, control) {
      element(label).htmlFor = element(control).id;
    },

    // Tab follows the order of the elements, so the tab stops are put at the end in their order.
    moveToEnd: function (peer) {
      var entry = table.get(peer);
      entry.element.parentNode.append(entry.element);
      if (entry.ticks) {
        entry.element.after(entry.ticks);
      }
    },

    focus: function (peer) {
      element(peer).focus();
    },
  };
})();
