#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Drives each web page through its screens in headless Chromium and writes a PNG of the
// window on each into docs/screenshots/, and of the whole page after the end and on a
// start-up error; of a phone's screen, upright and turned, and of the front page; of the
// maker of a teacher's own dictation, the answer sheet it prints and the window of the page it
// saves; and, in Firefox and WebKit, of the window at its main screens; and, in all three, of
// the page that holds all it needs, opened as a file; and the page «Завантажити» of a release
// folder. Needs the web build (scripts/test-web.sh), and for that page a release folder
// (scripts/release.sh OUT), named in ZAPOVIK_RELEASE_FOLDER.
//   [ZAPOVIK_RELEASE_FOLDER=OUT] node docs/web-screenshots.mjs
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { serve } from '../scripts/serve-web.mjs';
import { launchEngine } from '../tests/web/engines/index.mjs';
import { withScriptBefore } from '../tests/web/one-file-page.mjs';
import { temporaryFolder } from '../tests/web/site.mjs';
import { exitStatus, launchBrowser, openPage, servePages, siteFolder } from '../tests/web/support.mjs';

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
  await page.screenshot({ path: path.join(out, 'web-missing-layout.png'), clip: { x: 0, y: 0, width: 720, height: 60 } });
  await page.context().close();
}

// The slider page on a phone's screen (Chromium's mobile emulation, at twice its CSS
// pixels, as a phone's screen has them), upright and held sideways, on its first word.
async function onAPhone() {
  const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  const page = await openPage(browser, server, 'app/zapovik.html', { context: phone });
  await sleep(300);
  await page.screenshot({ path: path.join(out, 'web-phone-zapovik-1-start.png') });
  await page.locator('[data-name=Button1]').tap();
  await sleep(2500);
  await page.screenshot({ path: path.join(out, 'web-phone-zapovik-4-first-word.png') });
  await page.setViewportSize({ width: 844, height: 390 });
  await sleep(300);
  await page.screenshot({ path: path.join(out, 'web-phone-turned-zapovik-4-first-word.png') });
  await page.context().close();
}

// «На весь екран» on a 1920 x 1080 projector, at its first word.
async function onAProjector() {
  const page = await openPage(browser, server, 'app/zapovik.html', { context: { viewport: { width: 1920, height: 1080 } } });
  await page.locator('.zapovik-projector').click();
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await page.locator('[data-name=Button1]').click();
  await sleep(2500);
  await page.screenshot({ path: path.join(out, 'web-projector-zapovik-4-first-word.png') });
  await page.context().close();
}

// The window before the program's code has arrived, its .wasm held back: Start and the
// slider not ready yet.
async function beforeTheCode() {
  const context = await browser.newContext({ viewport: { width: 1100, height: 420 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.route('**/zapovik.wasm', () => {});
  await page.goto(`${server.url}app/zapovik.html`);
  await page.waitForFunction(() => document.querySelector('.zapovik-window:not([hidden])') !== null);
  await page.evaluate(() => document.fonts.ready.then(() => {}));
  const box = await page.locator('.zapovik-window').boundingBox();
  await page.screenshot({ path: path.join(out, 'web-zapovik-0-before-the-code.png'), clip: box });
  await context.close();
}

// In a narrow window, so that its lines wrap as on a small laptop, and whole.
async function frontPage() {
  const page = await openPage(browser, server, 'app/index.html', { waitForWindow: false, context: { viewport: { width: 640, height: 240 } } });
  await page.screenshot({ path: path.join(out, 'web-front-page.png'), fullPage: true });
  await page.context().close();
}

// The page «Завантажити» of a release folder, served, whole, in a window as wide as a small
// laptop's; in 32 colours, which its text needs no more of, for a third of the bytes.
async function downloadPage() {
  const folder = process.env.ZAPOVIK_RELEASE_FOLDER;
  if (!folder) {
    console.log('no release folder in ZAPOVIK_RELEASE_FOLDER: no screenshot of the page «Завантажити»');
    return;
  }
  const release = await serve(folder, 0);
  const page = await openPage(browser, release, 'download/index.html', { waitForWindow: false, context: { viewport: { width: 760, height: 400 } } });
  const file = path.join(out, 'web-download-page.png');
  await page.screenshot({ path: file, fullPage: true });
  execFileSync('convert', [file, '-strip', '+dither', '-colors', '32', '-define', 'png:compression-level=9', `PNG8:${file}`]);
  await page.context().close();
  await release.close();
}

// The maker, opened as a file, with a dictation of the teacher's; its answer sheet as the
// print shows it; and the page it saves, opened as a file, at its first word.
async function maker() {
  const name = fs.readdirSync(path.join(siteFolder, 'download')).find((file) => file.endsWith('-svii-dyktant.html'));
  const context = await browser.newContext({ viewport: { width: 820, height: 1240 }, acceptDownloads: true });
  const page = await context.newPage();
  await page.goto(pathToFileURL(path.join(siteFolder, 'download', name)).href);
  await page.fill('#title', 'Диктант 5-А');
  await page.fill('#words', "Небе[з]печний\n[з]бити\nбе[з][с]мертний\n[с]кло\nм'ята ’[с]ад’\n");
  await page.click('#try');
  await page.frameLocator('#trial').locator('.zapovik-window:not([hidden])').waitFor();
  await sleep(300);
  await page.screenshot({ path: path.join(out, 'web-maker.png'), fullPage: true });
  await page.evaluate(() => { window.print = () => {}; });
  await page.click('#answers');
  await page.waitForFunction(() => document.querySelectorAll('#sheet-words tr').length === 5);
  await page.emulateMedia({ media: 'print' });
  await page.locator('#answer-sheet').screenshot({ path: path.join(out, 'web-maker-answers.png') });
  await page.emulateMedia({ media: 'screen' });
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save')]);
  const saved = path.join(temporaryFolder('screenshot-maker'), download.suggestedFilename());
  await download.saveAs(saved);
  const tab = await context.newPage();
  await tab.goto(pathToFileURL(saved).href);
  await tab.click('[data-name=Button1]');
  await tab.waitForFunction(() => document.querySelector('[data-name=Label2]').textContent === 'Небе...печний', undefined,
    { timeout: 15000 });
  await tab.locator('.zapovik-window').screenshot({ path: path.join(out, 'web-own-dictation.png') });
  await context.close();
}

// The same window in another engine, through the page tests' engine layer (the server puts
// their probe in each page, which the layer expects; it changes nothing on the screen).
async function inEngine(engineName) {
  const probed = await servePages({ probe: { source: fs.readFileSync(path.join(out, '../../tests/web/probe.js'), 'utf8'), onReport() {} } });
  const engine = await launchEngine(engineName);
  const shots = async (build, period) => {
    const tab = await engine.open(`${probed.url}app/${build}.html`);
    await tab.waitForFunction(() => document.querySelector('.zapovik-window:not([hidden])') !== null);
    const clip = await tab.evaluate(() => {
      const { x, y, width, height } = document.querySelector('.zapovik-window').getBoundingClientRect();
      return { x, y, width, height };
    });
    const shoot = (name) => tab.screenshot({ path: path.join(out, `web-${engineName}-${build}-${name}.png`), clip });
    await sleep(300);
    await shoot('1-start');
    if (build === 'zapovik') {
      await tab.keyboard.press('Tab');
      await tab.keyboard.press('End');
      await shoot('2-slider-at-20');
      await tab.keyboard.press('Home');
      await tab.keyboard.press('Shift+Tab');
    }
    await tab.keyboard.press('Space');
    await sleep(period * 1000 + 500);
    await shoot('4-first-word');
    await sleep(5 * period * 1000);
    await shoot('6-end-message');
    await tab.close();
  };
  // One page at a time, each in the active window.
  await shots('zapovik', 2);
  await shots('zapovik-fixed', 8);
  await engine.close();
  await probed.close();
}

// The slider program's page of one file, copied alone into a folder as a teacher's USB stick
// has it and opened from there, at its start and its first word.
async function fromAFile(engineName) {
  const name = fs.readdirSync(path.join(siteFolder, 'download')).find((file) => file.startsWith('zapovik-1'));
  const folder = path.join(temporaryFolder(`screenshot-${engineName}`), 'Диктант для 5-А класу');
  fs.mkdirSync(folder);
  const file = path.join(folder, name);
  const probe = fs.readFileSync(path.join(out, '../../tests/web/probe.js'), 'utf8');
  fs.writeFileSync(file, withScriptBefore(fs.readFileSync(path.join(siteFolder, 'download', name), 'utf8'), probe));
  const engine = await launchEngine(engineName);
  const tab = await engine.open(pathToFileURL(file).href, {});
  await tab.waitForFunction(() => document.querySelector('.zapovik-window:not([hidden])') !== null);
  const clip = await tab.evaluate(() => {
    const { x, y, width, height } = document.querySelector('.zapovik-window').getBoundingClientRect();
    return { x, y, width, height };
  });
  const shoot = (step) => tab.screenshot({ path: path.join(out, `web-file-${engineName}-zapovik-${step}.png`), clip });
  await sleep(300);
  await shoot('1-start');
  await tab.keyboard.press('Space');
  await sleep(2500);
  await shoot('4-first-word');
  await tab.close();
  await engine.close();
}

await Promise.all([dictation('zapovik', 2), dictation('zapovik-fixed', 8), startupError(), onAPhone(), onAProjector(),
  beforeTheCode(), frontPage(), maker(),
  downloadPage(), inEngine('firefox'), inEngine('webkit')]);
for (const engineName of ['chromium', 'firefox', 'webkit']) {
  await fromAFile(engineName);
}
await browser.close();
await server.close();
console.log(`wrote the web screenshots to ${out}`);
