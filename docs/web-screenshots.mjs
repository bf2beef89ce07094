#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Drives each web page through its screens in headless Chromium and writes a PNG of the
// window on each into docs/screenshots/, and of the whole page after the end and on a
// start-up error. Needs the web build (scripts/test-web.sh).
//   node docs/web-screenshots.mjs
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { exitStatus, launchBrowser, openPage, servePages } from '../tests/web/support.mjs';

const out = path.join(path.dirname(fileURLToPath(import.meta.url)), 'screenshots');
const server = await servePages();
const browser = await launchBrowser();

async function dictation(build, period) {
  const page = await openPage(browser, server, `app/${build}.html`);
  const window = page.locator('.zapovik-window');
  const shoot = (name) => window.screenshot({ path: path.join(out, `web-${build}-${name}.png`) });
  await sleep(300);
  await shoot('1-start');
  if (build === 'zapovik') {
    await page.keyboard.press('Tab');
    await page.keyboard.press('End');
    await shoot('2-slider-at-20');
    await page.keyboard.press('Home');
    await page.keyboard.press('Shift+Tab');
  }
  await page.keyboard.press('Space');
  await sleep(500);
  await shoot('3-instruction');
  await sleep(period * 1000);
  await shoot('4-first-word');
  await sleep(4 * period * 1000);
  await shoot('5-last-word');
  await sleep(period * 1000);
  await shoot('6-end-message');
  await exitStatus(page, 2 * period * 1000);
  if (build === 'zapovik') {
    await page.screenshot({ path: path.join(out, `web-${build}-7-after-the-end.png`) });
  }
  await page.context().close();
}

async function startupError() {
  const page = await openPage(browser, server, 'tests/web/zapovik-without-layout.html', { waitForWindow: false });
  await exitStatus(page);
  await page.screenshot({ path: path.join(out, 'web-missing-layout.png'), clip: { x: 0, y: 0, width: 500, height: 60 } });
  await page.context().close();
}

await Promise.all([dictation('zapovik', 2), dictation('zapovik-fixed', 8), startupError()]);
await browser.close();
await server.close();
console.log(`wrote the web screenshots to ${out}`);
