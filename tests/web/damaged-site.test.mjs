// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A site copied in part, or with a file of another build, as a first visit finds it (no
// worker keeps the site yet): the page shows the one line of a start-up error, and no
// window. Also on plain http, as a school's own network may serve it, where the page has
// no worker and no crypto.subtle: the whole site runs, and a .wasm of another build is
// found all the same.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import { serve } from '../../scripts/serve-web.mjs';
import { mixedBuilds, notLoaded } from './messages.mjs';
import { copySite, makeNewBuild, oldBuild, workerOf } from './site.mjs';
import { chromiumOptions, launchBrowser, openPage } from './support.mjs';

const otherBuild = makeNewBuild('other');
const remove = (file) => (site) => fs.rmSync(path.join(site, file), { recursive: true });
const fonts = Object.keys(workerOf(otherBuild).files).filter((file) => file.startsWith('fonts/'));

const cases = [
  ['the slider page with the .wasm of another build', (site) => fs.copyFileSync(path.join(otherBuild, 'zapovik.wasm'), path.join(site, 'zapovik.wasm')),
    (url) => [mixedBuilds('zapovik', `cannot load ${url}zapovik.wasm: it is not from the build of zapovik.js`)]],
  ['the fixed page with the .js of another build', (site) => fs.copyFileSync(path.join(otherBuild, 'zapovik-fixed.js'), path.join(site, 'zapovik-fixed.js')),
    (url) => [mixedBuilds('zapovik-fixed', `cannot load ${url}zapovik-fixed.wasm: it is not from the build of zapovik-fixed.js`)]],
  ['a page without its .wasm', remove('zapovik.wasm'), (url) => [notLoaded('zapovik', `cannot load ${url}zapovik.wasm: 404 Not Found`)]],
  ['a page without its .js', remove('zapovik.js'), (url) => [notLoaded('zapovik', `cannot load ${url}zapovik.js`)]],
  ['a page without its style sheet', remove('window.css'), (url) => [notLoaded('zapovik', `cannot load ${url}window.css`)]],
  ['a page without its fonts', remove('fonts'), (url) => fonts.map((font) => notLoaded('zapovik', `cannot load ${url}${font}`))],
];

describe('a site copied in part, or mixed from two builds', () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(() => browser.close());

  for (const [name, damage, lines] of cases) {
    test(name, async () => {
      const site = copySite('damaged');
      damage(site);
      const server = await serve(site);
      const program = name.includes('fixed') ? 'zapovik-fixed' : 'zapovik';
      const page = await openPage(browser, server, `${program}.html`, { waitForWindow: false });
      const shown = page.getByRole('alert');
      await shown.waitFor();
      await page.waitForLoadState('load');
      const [line] = await shown.allTextContents();
      // Of fonts that all fail, the line names the first that did.
      assert.ok(lines(server.url).includes(line), `${line}, expected one of ${lines(server.url).join(', ')}`);
      assert.equal(await shown.count(), 1, 'one line');
      assert.ok(await shown.isVisible());
      assert.equal(await page.locator('.zapovik-window').count(), 0, 'no window');
      assert.ok(page.problems.includes(`console error: ${line}`), page.problems.join('\n'));
      await page.context().close();
      await server.close();
    });
  }
});

describe('on plain http', () => {
  let browser;
  before(async () => {
    // A name of the school's network, not a loopback address, which browsers count as secure.
    browser = await chromium.launch({ ...chromiumOptions, args: [...chromiumOptions.args, '--host-resolver-rules=MAP school.test 127.0.0.1'] });
  });
  after(() => browser.close());

  const onPlainHttp = (server) => ({ url: server.url.replace('127.0.0.1', 'school.test') });

  test('the page runs, with no worker and no crypto.subtle', async () => {
    const server = await serve(copySite('plain-http'));
    const page = await openPage(browser, onPlainHttp(server), 'zapovik.html', { context: { serviceWorkers: 'allow' } });
    assert.deepEqual(await page.evaluate(() => [isSecureContext, 'serviceWorker' in navigator, Boolean(globalThis.crypto?.subtle)]),
      [false, false, false]);
    await page.locator('[data-name=Button1]').click();
    await page.waitForFunction((text) => document.querySelector('[data-name=Label2]').textContent === text, oldBuild.word);
    assert.deepEqual(page.problems, []);
    await page.context().close();
    await server.close();
  });

  test('a .wasm of another build is found', async () => {
    const site = copySite('plain-http-mixed');
    fs.copyFileSync(path.join(otherBuild, 'zapovik.wasm'), path.join(site, 'zapovik.wasm'));
    const server = await serve(site);
    const url = onPlainHttp(server).url;
    const page = await openPage(browser, { url }, 'zapovik.html', { waitForWindow: false, context: { serviceWorkers: 'allow' } });
    const shown = page.getByRole('alert');
    await shown.waitFor();
    assert.deepEqual(await shown.allTextContents(), [mixedBuilds('zapovik', `cannot load ${url}zapovik.wasm: it is not from the build of zapovik.js`)]);
    assert.equal(await page.locator('.zapovik-window').count(), 0, 'no window');
    await page.context().close();
    await server.close();
  });
});
