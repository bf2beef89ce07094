// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A first visit to either page downloads at most 200 KB as a web host serves it with gzip:
// counted as every file of the site, both pages' and what they share, since a worker that
// keeps the pages for offline use fetches them all on the first visit; and each page asks
// for nothing outside the site.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './support.mjs';
import { serve } from '../../scripts/serve-web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.join(process.env.ZAPOVIK_WEB_BUILD ?? path.resolve(here, '../../build/web'), 'app');
const budget = 200_000;

// The site's files: the build folder of the pages, less what the build keeps there for itself,
// the pages in download/, which hold all they need and which no visit loads, and the programs
// built as JavaScript, which only a browser that refuses WebAssembly loads, in place of the
// .wasm (PROGRAM-js.js, without-webassembly.test.mjs).
function siteFiles(folder = '') {
  return fs.readdirSync(path.join(site, folder), { withFileTypes: true }).flatMap((entry) => {
    const name = path.posix.join(folder, entry.name);
    if (entry.isDirectory()) {
      return ['CMakeFiles', 'download'].includes(entry.name) ? [] : siteFiles(name);
    }
    return /\.(cmake|cpp)$|-js\.js$/.test(entry.name) ? [] : [name];
  });
}

let server;
let browser;
before(async () => {
  server = await serve(site, 0, { gzip: true });
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test('the whole site, as served with gzip, is at most 200 KB', async () => {
  const sizes = {};
  for (const file of siteFiles()) {
    const response = await fetch(server.url + file, { headers: { 'Accept-Encoding': 'gzip' } });
    assert.equal(response.status, 200, file);
    sizes[file] = Number(response.headers.get('content-length'));
    await response.arrayBuffer();
  }
  const total = Object.values(sizes).reduce((sum, size) => sum + size, 0);
  assert.ok(Object.keys(sizes).some((file) => file.endsWith('.wasm')), Object.keys(sizes).join(', '));
  assert.ok(total <= budget, `${total} bytes: ${JSON.stringify(sizes, null, 1)}`);
});

// Mail and messengers send a file as it is: each page that holds all it needs (the two
// programs' and the maker's of a teacher's own dictation) is at most 300 KB, uncompressed.
test('each page that holds all it needs is at most 300 KB', () => {
  // download/ holds them beside its page «Завантажити» and their sums.
  const pages = fs.readdirSync(path.join(site, 'download')).filter((name) => name.endsWith('.html') && name !== 'index.html');
  assert.equal(pages.length, 3, pages.join(', '));
  for (const page of pages) {
    const size = fs.statSync(path.join(site, 'download', page)).size;
    assert.ok(size <= 300_000, `${page}: ${size} bytes`);
  }
});

for (const page of ['zapovik.html', 'zapovik-fixed.html']) {
  test(`${page} asks for the site's files only`, async () => {
    const context = await browser.newContext();
    const tab = await context.newPage();
    const asked = [];
    tab.on('request', (request) => asked.push(request.url()));
    await tab.goto(server.url + page, { waitUntil: 'networkidle' });
    await tab.waitForSelector('.zapovik-window:not([hidden])');
    const files = new Set(siteFiles());
    assert.deepEqual(asked.filter((url) => !url.startsWith(server.url) || !files.has(url.slice(server.url.length))), []);
    assert.ok(asked.length >= 5, asked.join('\n'));
    await context.close();
  });
}
