// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Runs a web program, as built, until its window shows, and keeps every call it makes to the
// page side of its windows and controls (page-windows.js, page-controls.js): those its page
// makes again to draw that window before the program's code has arrived
// (page-stored-window.js). They are written into the program's script, once.
//   node web-stored-window.mjs folder/PROGRAM.js       (its PROGRAM.wasm beside it)
// The program runs here on no page: its loader and event loop are the page's own scripts, with
// a document that holds nothing, and the calls it makes to draw are kept, not drawn.
import fs from 'node:fs';
import { pathToFileURL } from 'node:url';
import vm from 'node:vm';

const program = process.argv[2];
const placeholder = /(["'])@ZAPOVIK_STORED_WINDOW@\1/;
const source = fs.readFileSync(program, 'utf8');
if (!placeholder.test(source)) {
  console.error(`${program}: has no place for the stored window, or has it written already`);
  process.exit(1);
}

const fail = (text) => {
  console.error(`${program}: ${text}`);
  process.exit(1);
};
const listeners = new Map();
const document = {
  currentScript: { src: pathToFileURL(program).href, dataset: {} },
  documentElement: { dataset: {} },
  fonts: { forEach() {} },
  styleSheets: [],
  querySelectorAll: () => [],
  querySelector: () => null,
  getElementById: () => null,
  addEventListener: (type, listener) => listeners.set(type, [...(listeners.get(type) ?? []), listener]),
  dispatchEvent: (event) => {
    (listeners.get(event.type) ?? []).forEach((listener) => listener(event));
    return true;
  },
};
const context = vm.createContext({
  document,
  console: { ...console, error: fail },
  performance, setTimeout, clearTimeout, queueMicrotask, TextDecoder, TextEncoder, WebAssembly, URL, AbortController,
  Promise, Event: class { constructor(type) { this.type = type; } },
  // What the loader asks a browser for, which it then finds no use for on this page.
  FontFace: class {}, CSSFontFaceRule: class {},
  fetch: async () => new Response(fs.readFileSync(program.replace(/\.js$/, '.wasm'))),
});
context.window = context;
vm.runInContext(source, context, { filename: program });

// The program starts once the page's style sheet and fonts are there: a moment after its
// script has run, when the page sides are taken in hand.
const calls = [];
context.ZapovikWindows = new Proxy({}, {
  get: (_, method) => (method === 'client' ? (form) => ({ form }) : (...values) => calls.push(['windows', method, ...values])),
});
context.ZapovikControls = new Proxy({}, {
  get: (_, method) => (...values) => calls.push(['controls', method,
    ...(method === 'make' ? [values[0], values[1].form, ...values.slice(2)] : values)]),
});
await new Promise((resolve) => {
  const look = () => (document.documentElement.dataset.zapovik === 'settled' ? resolve() : setTimeout(look, 10));
  look();
});
if (!calls.some(([side, method, , visible]) => side === 'windows' && method === 'setVisible' && visible)) {
  fail('showed no window');
}
// A string of JSON in the script, which also goes whole in a page's <script>.
const literal = JSON.stringify(JSON.stringify(calls)).replaceAll('<', '\\u003c');
fs.writeFileSync(program, source.replace(placeholder, () => literal));
process.exit(0);
