// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The web zip, made by cpack from the build: the static site at its top, holding every file
// that its front page leads to (the pages, what they load, the manifest and what it names,
// the worker and every file it keeps, the fonts' licences) and nothing else, with every
// address in them relative and inside the site; served from where it is unpacked, its front
// page leads to a window.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { serve } from '../../scripts/serve-web.mjs';
import { temporaryFolder, workerOf } from './site.mjs';
import { launchBrowser, openPage, siteFolder } from './support.mjs';

const cpack = process.env.ZAPOVIK_CPACK ?? 'cpack';

function unpackedZip() {
  const out = temporaryFolder('packages');
  execFileSync(cpack, ['--config', path.join(siteFolder, '../CPackConfig.cmake'), '-B', out]);
  const zips = fs.readdirSync(out).filter((name) => name.endsWith('.zip'));
  assert.equal(zips.length, 1, zips.join(', '));
  assert.match(zips[0], /^zapovik-\d+\.\d+\.\d+-web\.zip$/);
  const zip = path.join(out, zips[0]);
  const site = temporaryFolder('unpacked');
  execFileSync('unzip', ['-q', zip, '-d', site]);
  return { site, names: execFileSync('unzip', ['-Z1', zip], { encoding: 'utf8' }).trim().split('\n') };
}

// The addresses a file of the site names, as they are written in it.
function addressesIn(site, name) {
  const text = fs.readFileSync(path.join(site, name), 'utf8');
  const all = (pattern) => [...text.matchAll(pattern)].map((match) => match[1]);
  if (name.endsWith('.html')) {
    return all(/\s(?:href|src)="([^"]*)"/g);
  }
  if (name.endsWith('.css')) {
    return all(/url\("?([^")]*)"?\)/g);
  }
  if (name.endsWith('.webmanifest')) {
    const manifest = JSON.parse(text);
    return [manifest.start_url, manifest.scope, ...manifest.icons.map((icon) => icon.src),
      ...manifest.shortcuts.map((shortcut) => shortcut.url)];
  }
  if (name === 'service-worker.js') {
    return Object.keys(workerOf(site).files);
  }
  if (name === 'site.js') {
    return all(/register\('([^']*)'\)/g);
  }
  if (name.endsWith('.js')) {
    // A program's code, which its script names by the program's name, and the program built
    // as JavaScript, where its script holds that build's hash, named so too (page-loader.js).
    const javascript = /zapovikJavaScriptIntegrity\s*=\s*"sha256-/.test(text) ? [name.replace(/\.js$/, '-js.js')] : [];
    return [...all(/wasmBinaryFile\s*=\s*"([^"]*)"/g), ...javascript];
  }
  return [];
}

test('the zip holds the whole site, and nothing else, with relative addresses', async () => {
  const { site, names } = unpackedZip();
  const reached = new Set();
  const problems = [];
  const visit = (name) => {
    if (reached.has(name)) {
      return;
    }
    reached.add(name);
    if (!names.includes(name)) {
      problems.push(`${name} is not in the zip`);
      return;
    }
    // A page that holds all it needs names its own parts as data: addresses.
    for (const address of addressesIn(site, name).filter((address) => !address.startsWith('data:'))) {
      const url = new URL(address, `http://host/site/${name}`);
      if (/^[a-z]+:|^\//i.test(address) || !url.href.startsWith('http://host/site/')) {
        problems.push(`${name} names ${address}, which is not inside the site`);
      } else if (url.pathname !== '/site/') {
        visit(decodeURIComponent(url.pathname.slice('/site/'.length)));
      }
    }
  };
  visit('index.html');
  visit('service-worker.js');
  assert.deepEqual(problems, []);
  assert.deepEqual(names.filter((name) => !reached.has(name)), [], 'files nothing leads to');
  for (const program of ['zapovik', 'zapovik-fixed']) {
    for (const file of ['html', 'js', 'wasm']) {
      assert.ok(reached.has(`${program}.${file}`), `${program}.${file}`);
    }
  }

  const server = await serve(site);
  const browser = await launchBrowser();
  const front = await openPage(browser, server, 'index.html', { waitForWindow: false });
  for (const [title, page] of [['Диктант (8 секунд)', 'zapovik-fixed.html'], ['Диктант', 'zapovik.html']]) {
    await front.getByRole('link', { name: title, exact: true }).click();
    await front.waitForSelector('.zapovik-window:not([hidden])');
    assert.equal(new URL(front.url()).pathname, '/' + page);
    await front.goBack();
  }
  assert.deepEqual(front.problems, []);
  await browser.close();
  await server.close();
});
