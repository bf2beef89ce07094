// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The release folder's own pages in Chromium, served: the front page and the page
// «Завантажити», each under its policy, load with nothing refused and nothing said in the
// console, show every image, and fit a phone's width and a laptop's with no text wider than
// the page; the front page's «Завантажити» leads to that page, and its «← Диктант» back.
// ZAPOVIK_RELEASE_FOLDER is the folder (make-release-folder.sh).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, test } from 'node:test';
import { serve } from '../../scripts/serve-web.mjs';
import { launchBrowser, openPage } from '../web/support.mjs';

const folder = process.env.ZAPOVIK_RELEASE_FOLDER;
const skip = !fs.existsSync(`${folder}/download/index.html`) && 'no release folder: make-release-folder.sh made none';

let server;
let browser;
before(async () => {
  if (!skip) {
    server = await serve(folder, 0);
    browser = await launchBrowser();
  }
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const viewports = [{ width: 360, height: 640 }, { width: 1100, height: 700 }];
for (const name of ['index.html', 'download/index.html']) {
  test(`${name} loads whole under its policy, and fits ${viewports.map((size) => size.width).join(' and ')} pixels`, { skip }, async () => {
    for (const viewport of viewports) {
      const page = await openPage(browser, server, name, { waitForWindow: false, context: { viewport } });
      await page.waitForLoadState('networkidle');
      const { policy, images, pageWidth, widest } = await page.evaluate(() => ({
        policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content,
        images: [...document.images].map((image) => [image.getAttribute('src'), image.complete && image.naturalWidth > 0]),
        pageWidth: document.documentElement.clientWidth,
        widest: Math.max(...[...document.querySelectorAll('main *')].map((element) => element.getBoundingClientRect().right)),
      }));
      assert.ok(policy, 'a policy of its own');
      assert.deepEqual(page.problems, [], `at ${viewport.width} pixels`);
      assert.deepEqual(images.filter(([, shown]) => !shown), []);
      assert.ok(widest <= pageWidth, `at ${viewport.width} pixels, a text reaches ${widest} of ${pageWidth}`);
      await page.context().close();
    }
  });
}

test('the front page leads to «Завантажити», and it back', { skip }, async () => {
  const page = await openPage(browser, server, 'index.html', { waitForWindow: false });
  await page.getByRole('link', { name: 'Завантажити', exact: true }).click();
  await page.waitForURL(/\/download\/index\.html$/);
  assert.equal(await page.locator('h1').textContent(), 'Завантажити');
  await page.getByRole('link', { name: '← Диктант' }).click();
  await page.waitForURL(/\/index\.html$/);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});
