// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Runs in each page before the page's own scripts, put in by the browser (Playwright's
// init script) or by the server (serve-web.mjs's probe, in every engine). A
// MutationObserver notes each change of what the window shows (changed), and a loop of
// animation frames the timestamp of the next frame, the one that paints it (painted); a
// click on Start notes its event's time (started), and the first timeout of a second or
// more set after it, when the page's dictation timer began (timerSet). All on the page's
// own clock. Where the
// server sets benchProbeWithoutFrames before it, there is no loop, and no painted times:
// Firefox's timeouts come late while a page keeps one.
(function () {
  const withFrames = window.benchProbeWithoutFrames !== true;
  const probe = { frames: 0, changes: [], pending: null };
  window.benchProbe = probe;
  const screen = () => {
    const frame = document.querySelector('.zapovik-window');
    if (frame === null || frame.hidden) {
      return 'gone';
    }
    const label1 = document.querySelector('[data-name=Label1]');
    const label2 = document.querySelector('[data-name=Label2]');
    return JSON.stringify([label1 && !label1.hidden ? label1.textContent : null, label2 ? label2.textContent : null]);
  };
  let last = 'gone';
  new MutationObserver(() => {
    const now = screen();
    if (now !== last) {
      last = now;
      probe.pending = { changed: performance.now(), screen: now };
      if (!withFrames) {
        probe.changes.push(probe.pending);
        probe.pending = null;
      }
    }
  }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
  document.addEventListener('click', (event) => {
    if (event.target.closest('[data-name=Button1]')) {
      probe.started ??= event.timeStamp;
    }
  }, true);
  const realSetTimeout = window.setTimeout;
  window.setTimeout = function (callback, delay, ...rest) {
    if (probe.started !== undefined && delay >= 1000) {
      probe.timerSet ??= performance.now();
    }
    return realSetTimeout.call(window, callback, delay, ...rest);
  };
  const frame = (timestamp) => {
    probe.frames += 1;
    if (probe.pending) {
      probe.changes.push({ ...probe.pending, painted: timestamp });
      probe.pending = null;
    }
    requestAnimationFrame(frame);
  };
  if (withFrames) {
    requestAnimationFrame(frame);
  }
})();
