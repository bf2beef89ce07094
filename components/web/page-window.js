// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Where the page shows a window (page-peers.js keeps it).
Object.assign(ZapovikWeb, {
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
});
