// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// What the suites of the maker of a teacher's own dictation share: the maker (download/ of the
// site) opened as a file from a folder of its own, its fields filled in as a teacher fills
// them, its buttons pressed, and what it saves. What the page saves is taken as the browser's
// own download where the driver can take one (Chromium's), else as the bytes the page hands
// to it: WebDriver BiDi, which drives Firefox, and WebKit's WebDriver tell of no download.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { pathToFileURL } from 'node:url';
import { clickOn } from './one-file-page.mjs';
import { temporaryFolder } from './site.mjs';
import { engineName, siteFolder } from './support.mjs';

export const probeSource = fs.readFileSync(new URL('./probe.js', import.meta.url), 'utf8');
const downloads = path.join(siteFolder, 'download');
const makerFile = path.join(downloads, fs.readdirSync(downloads).find((name) => /-svii-dyktant\.html$/.test(name)));

// A folder of its own, with Cyrillic letters and a space in its path, as a teacher's has.
export function folderAlone() {
  const folder = path.join(temporaryFolder('maker'), 'Мої диктанти');
  fs.mkdirSync(folder);
  return folder;
}

export async function openMaker(engine) {
  const file = path.join(folderAlone(), path.basename(makerFile));
  fs.copyFileSync(makerFile, file);
  const tab = await engine.open(pathToFileURL(file).href, {});
  // Every file the page hands to a download, kept for the test.
  await tab.evaluate(() => {
    window.zapovikSaved = [];
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      window.zapovikSaved.push(blob);
      return make.call(URL, blob);
    };
    window.print = () => { window.zapovikPrinted = true; };
  });
  return tab;
}

// The fields as a teacher fills them in: the field's id and its text, and time 'fixed' or 'choice'.
export function fill(tab, values) {
  return tab.evaluate((values) => {
    for (const [id, value] of Object.entries(values)) {
      if (id === 'time') {
        document.querySelector(`input[name=time][value=${value}]`).checked = true;
      } else {
        document.getElementById(id).value = value;
      }
    }
  }, values);
}

// Clicks the button, and resolves once the frame has its window or a problem shows.
export async function press(tab, id) {
  await tab.evaluate(() => { document.getElementById('trial').dataset.old = 'yes'; });
  await clickOn(tab, `#${id}`);
  await tab.waitForFunction(() => {
    const frame = document.getElementById('trial');
    const shown = !frame.dataset.old && frame.contentDocument?.querySelector('.zapovik-window:not([hidden])') != null;
    return shown || [...document.querySelectorAll('.problem')].some((line) => line.textContent !== '') ||
      (frame.hidden && !frame.dataset.old);
  }, undefined, { timeout: 15000 });
  // The page acts on what its check found in the same task, after the frame settled.
  await sleep(200);
}

export const problems = (tab) => tab.evaluate(() =>
  Object.fromEntries([...document.querySelectorAll('.problem')].filter((line) => line.textContent !== '')
    .map((line) => [line.id.replace(/-problem$/, ''), line.textContent])));
export const savedCount = (tab) => tab.evaluate(() => window.zapovikSaved.length);
export const savedText = (tab) => tab.evaluate(async () => window.zapovikSaved.at(-1).text());

// "Зберегти диктант": the file's name and bytes, from the browser's download where the
// driver takes one.
export async function saveDictation(tab) {
  if (engineName === 'chromium') {
    const [download] = await Promise.all([tab.page.waitForEvent('download', { timeout: 15000 }), clickOn(tab, '#save')]);
    return { name: download.suggestedFilename(), content: fs.readFileSync(await download.path()) };
  }
  const before = await savedCount(tab);
  await clickOn(tab, '#save');
  await tab.waitForFunction((before) => window.zapovikSaved.length > before ||
    [...document.querySelectorAll('.problem')].some((line) => line.textContent !== ''), before, { timeout: 15000 });
  assert.deepEqual(await problems(tab), {});
  return {
    name: await tab.evaluate(() => document.getElementById('saved').textContent.replace(/^Збережено: /, '')),
    content: Buffer.from(await savedText(tab), 'utf8'),
  };
}

export const markedWords = (count) => Array.from({ length: count }, (_, i) => `сло[з]во${'абвгдежзийклмнопрстуфхцчшщюя'[i % 28]}${i}`);
export const promptOf = (word) => word.replace(/\[[^\]]*\]/g, '...');
