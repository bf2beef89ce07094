// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// WebKitGTK, Safari's engine: Debian's WebKitWebDriver on a free port of 127.0.0.1 starts
// MiniBrowser in automation mode (an ephemeral profile, in a home folder of its own) on a
// private X server, spoken to over W3C WebDriver. Each tab is a window of its own. The
// driver has one current window for all its commands, so the tabs' commands go one at a
// time, each first making its tab's window the current one. Service workers are switched
// off in the engine itself.
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { waitForFunction } from './polling.mjs';
import { startPrivateDisplay } from './private-display.mjs';
import { startProcess } from './processes.mjs';
import { elementKey, keyCodes, newSession, waitForDriver } from './webdriver.mjs';

export const name = 'webkit';

// Windows open at the top left, above this line of the screen; below it, one is shown for a
// screenshot. With no window manager, the window on top under the pointer is the active one.
const stageTop = 1100;
const activePoint = [5, 100];

function miniBrowser() {
  if (process.env.ZAPOVIK_MINIBROWSER) {
    return process.env.ZAPOVIK_MINIBROWSER;
  }
  const lib = '/usr/lib/x86_64-linux-gnu';
  const folder = fs.readdirSync(lib).filter((entry) => /^webkit2gtk-4\.\d$/.test(entry)).sort().at(-1);
  if (folder === undefined) {
    throw new Error('MiniBrowser is missing: install webkit2gtk-driver (scripts/install-deps.sh)');
  }
  return path.join(lib, folder, 'MiniBrowser');
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// One command at a time, in the order asked.
function serialized() {
  let last = Promise.resolve();
  return (work) => {
    const result = last.then(work);
    last = result.catch(() => {});
    return result;
  };
}

// A function and its argument as a script of the driver's: the function's own source runs
// in the page, and its value (a promise's, once settled) comes back as JSON.
const scriptOf = (fn) => `const done = arguments[arguments.length - 1];
  Promise.resolve().then(() => (${fn})(arguments[0]))
    .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`;

function keyActions(keys) {
  const parts = keys.split('+');
  const codes = parts.map((part) => keyCodes[part] ?? part);
  if (codes.some((code) => [...code].length !== 1)) {
    throw new Error(`no such key: ${keys}`);
  }
  return [...codes.map((value) => ({ type: 'keyDown', value })), ...codes.reverse().map((value) => ({ type: 'keyUp', value }))];
}

export async function launch() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'zapovik-webkit-'));
  const started = [];
  const stopAll = async () => {
    for (const program of [...started].reverse()) {
      await program.stop();
    }
    fs.rmSync(home, { recursive: true, force: true });
  };
  let session;
  let display;
  try {
    display = await startPrivateDisplay({ width: 1280, height: 2 * stageTop });
    started.push(display);
    const port = await freePort();
    const base = `http://127.0.0.1:${port}`;
    const xdg = Object.fromEntries(['CONFIG', 'CACHE', 'DATA', 'STATE'].map((kind) => [`XDG_${kind}_HOME`, path.join(home, kind.toLowerCase())]));
    // On the private display even where the tests run in a Wayland session.
    const driver = startProcess(process.env.ZAPOVIK_WEBKIT_DRIVER ?? 'WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
      env: { ...process.env, ...xdg, HOME: home, DISPLAY: display.name, WAYLAND_DISPLAY: '' },
    });
    started.push(driver);
    await waitForDriver(base, 10000, driver.running).catch((error) => {
      throw new Error(`${error.message}\n${driver.output()}`);
    });
    session = await newSession(base, {
      'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation', '--features=-ServiceWorkers'] },
    });
  } catch (error) {
    await stopAll();
    throw error;
  }

  const exclusive = serialized();
  // The window the session began with stays open, blank, so that the session outlives every
  // tab; new windows are opened from it when the current one has closed.
  const [anchor] = await session.send('GET', '/window/handles');
  let current = anchor;
  const inWindow = (handle, work) => exclusive(async () => {
    if (current !== handle) {
      await session.send('POST', '/window', { handle });
      current = handle;
    }
    return work();
  });
  const run = async (fn, arg) => {
    const answer = await session.send('POST', '/execute/async', { script: scriptOf(fn), args: [arg ?? null] });
    if (answer.error !== undefined) {
      throw new Error(`in the page: ${answer.error}`);
    }
    return answer.value;
  };
  const viewportOf = () => run(() => ({ width: innerWidth, height: innerHeight }));

  // The window's outer size is set so that its page gets the viewport: the window's own
  // bars take the rest. The page has its new size a moment after the window has.
  async function resized(outer) {
    const before = await viewportOf();
    await session.send('POST', '/window/rect', { x: 0, y: 0, ...outer });
    let shown = before;
    for (let look = 0; look < 40; ++look) {
      await new Promise((resolve) => setTimeout(resolve, 25));
      const now = await viewportOf();
      const changed = now.width !== before.width || now.height !== before.height;
      if ((changed || look >= 8) && now.width === shown.width && now.height === shown.height) {
        return now;
      }
      shown = now;
    }
    return shown;
  }
  async function fit(viewport) {
    let outer = { ...viewport };
    for (let attempt = 0; attempt < 3; ++attempt) {
      const shown = await resized(outer);
      if (shown.width === viewport.width && shown.height === viewport.height) {
        return;
      }
      outer = { width: outer.width + viewport.width - shown.width, height: outer.height + viewport.height - shown.height };
    }
    throw new Error(`no window size gives a viewport of ${viewport.width} x ${viewport.height}`);
  }

  async function open(url, { viewport = { width: 1100, height: 420 } } = {}) {
    const handle = await exclusive(async () => {
      if (current === null) {
        await session.send('POST', '/window', { handle: anchor });
        current = anchor;
      }
      const { handle: opened } = await session.send('POST', '/window/new', { type: 'window' });
      await session.send('POST', '/window', { handle: opened });
      current = opened;
      await fit(viewport);
      // A new window is the active one, as on a desktop.
      await display.focusWindowAt(...activePoint);
      return opened;
    });
    const pointer = { x: 0, y: 0 };
    const pointerActions = (actions) => session.send('POST', '/actions', {
      actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }],
    });
    const moveTo = (x, y) => ({ type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y) });
    let closed = false;
    const tab = {
      engine: name,
      evaluate: (fn, arg) => inWindow(handle, () => run(fn, arg)),
      waitForFunction: (fn, arg, options) => waitForFunction(tab, fn, arg, options),
      title: () => inWindow(handle, () => session.send('GET', '/title')),
      keyboard: {
        press: (keys) => inWindow(handle, () => session.send('POST', '/actions', {
          actions: [{ type: 'key', id: 'keyboard', actions: keyActions(keys) }],
        })),
      },
      mouse: {
        click: (x, y) => inWindow(handle, () => {
          Object.assign(pointer, { x, y });
          return pointerActions([moveTo(x, y), { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]);
        }),
        move: (x, y, { steps = 1 } = {}) => inWindow(handle, () => {
          const from = { ...pointer };
          Object.assign(pointer, { x, y });
          return pointerActions(Array.from({ length: steps }, (_, step) => {
            const along = (step + 1) / steps;
            return moveTo(from.x + (x - from.x) * along, from.y + (y - from.y) * along);
          }));
        }),
        down: () => inWindow(handle, () => pointerActions([moveTo(pointer.x, pointer.y), { type: 'pointerDown', button: 0 }])),
        up: () => inWindow(handle, () => pointerActions([moveTo(pointer.x, pointer.y), { type: 'pointerUp', button: 0 }])),
      },
      // The elements of the page that the engine's own accessibility gives this role and name.
      countByRole: (role, accessibleName) => inWindow(handle, async () => {
        const elements = await session.send('POST', '/elements', { using: 'css selector', value: 'body *' });
        let count = 0;
        for (const element of elements) {
          const id = element[elementKey];
          // An element that accessibility leaves out (one not rendered) has no role to ask for.
          const shownRole = await session.send('GET', `/element/${id}/computedrole`).catch(() => null);
          if (shownRole === role &&
              (accessibleName === undefined || (await session.send('GET', `/element/${id}/computedlabel`)) === accessibleName)) {
            count += 1;
          }
        }
        return count;
      }),
      setViewportSize: (viewport) => inWindow(handle, () => fit(viewport)),
      // The driver's own screenshot can hang under Xvfb; the X server's image of the window's
      // page does the same job. Every window opens at the top left, over the others, so for
      // the shot the window goes to the screen's free lower part, active there, and back.
      screenshot: ({ path: file, clip }) => inWindow(handle, async () => {
        const rect = await session.send('GET', '/window/rect');
        const shown = await viewportOf();
        const page = { x: 0, y: stageTop + rect.height - shown.height };
        await session.send('POST', '/window/rect', { x: 0, y: stageTop });
        try {
          await display.focusWindowAt(page.x + 5, page.y + 5);
          for (let look = 0; look < 20 && !(await run(() => document.hasFocus())); ++look) {
            await new Promise((resolve) => setTimeout(resolve, 25));
          }
          // Once two frames have been drawn, the screen shows the page as it is now.
          await run(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
          const box = clip ?? { x: 0, y: 0, width: shown.width, height: shown.height };
          await display.screenshot(file, {
            x: page.x + Math.round(box.x), y: page.y + Math.round(box.y), width: Math.round(box.width), height: Math.round(box.height),
          });
        } finally {
          await session.send('POST', '/window/rect', { x: rect.x, y: rect.y });
          await display.focusWindowAt(...activePoint);
        }
      }),
      problems: () => null,
      close: () => inWindow(handle, async () => {
        if (!closed) {
          closed = true;
          await session.send('DELETE', '/window');
          current = null;
        }
      }),
      isClosed: () => closed,
    };
    await inWindow(handle, () => session.send('POST', '/url', { url }));
    return tab;
  }

  return {
    name,
    version: session.capabilities.browserVersion,
    display: display.name,
    // The engine tells nothing of a page's console or uncaught errors over this protocol.
    reportsConsole: false,
    open,
    // Ends the session, unless a command still waits for the driver; the programs go anyway.
    async close() {
      const ended = exclusive(() => session.end()).catch(() => {});
      await Promise.race([ended, new Promise((resolve) => setTimeout(resolve, 5000).unref())]);
      await stopAll();
    },
  };
}
