// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// axe-core finds no violation of the WCAG 2.1 A and AA rules on any screen of either page,
// on a desktop's viewport and on a phone's: at the start, with the slider moved, with the
// instruction and a word, and with the end message. The page's clock is run on to each step.
// And a screen reader is told of each word and of the end message as they appear.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { endMessage, instruction, servedPagesInABrowser, wordPrompts } from './support.mjs';

const session = servedPagesInABrowser();
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const rules = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

const pages = [
  { page: 'app/zapovik.html', period: 2, slider: true },
  { page: 'app/zapovik-fixed.html', period: 8 },
];
// axe makes functions from strings, which the pages' policy refuses (page/content-policy
// tests the policy), so the policy is left aside here.
const viewports = [
  ['the desktop', { bypassCSP: true }],
  ['a phone', { bypassCSP: true, viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
];

async function violations(page) {
  await page.evaluate(axeSource);
  const found = await page.evaluate((tags) =>
    window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] })
      .then((results) => results.violations.map(({ id, help, nodes }) => ({
        id, help, nodes: nodes.map((node) => `${node.target.join(' ')}: ${node.failureSummary}`),
      }))), rules);
  return found;
}

const shown = (page, name) => page.locator(`[data-name=${name}]`).textContent();

for (const { page: name, period, slider } of pages) {
  for (const [where, context] of viewports) {
    describe(`${name} on ${where}`, () => {
      test('every screen passes the WCAG 2.1 A and AA rules', async () => {
        const page = await session.open(name, { context });
        await page.clock.install();
        const screens = {};
        screens.start = await violations(page);
        if (slider) {
          await page.locator('[data-name=TrackBar1]').focus();
          await page.keyboard.press('End');
          assert.equal(await shown(page, 'Label4'), '20');
          screens['the slider moved'] = await violations(page);
          await page.keyboard.press('Home');
        }
        await page.locator('[data-name=Button1]').click();
        await page.clock.runFor(period * 1000 + 100);
        assert.deepEqual([await shown(page, 'Label1'), await shown(page, 'Label2')], [instruction, wordPrompts[0]]);
        screens['the instruction with a word'] = await violations(page);
        await page.clock.runFor(5 * period * 1000);
        assert.deepEqual([await shown(page, 'Label1'), await shown(page, 'Label2')], [endMessage, ' ']);
        screens['the end'] = await violations(page);
        for (const [screen, found] of Object.entries(screens)) {
          assert.deepEqual(found, [], `${screen}: ${JSON.stringify(found, null, 1)}`);
        }
        assert.deepEqual(page.problems, []);
        await page.context().close();
      });
    });
  }
}

// Whether Chromium's accessibility tree has each text in a live region, whose changes a
// screen reader reads out as they come.
async function inLiveRegions(page, texts) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const live = (node) => node.properties?.some(({ name, value }) => name === 'live' && value.value === 'polite');
  return Object.fromEntries(texts.map((text) => {
    let node = nodes.find((candidate) => candidate.role?.value === 'StaticText' && candidate.name?.value === text);
    while (node && !live(node)) {
      node = byId.get(node.parentId);
    }
    return [text, node !== undefined];
  }));
}

for (const { page: name, period } of pages) {
  test(`${name}: each word and the end message appear in a live region`, async () => {
    const page = await session.open(name);
    await page.clock.install();
    await page.locator('[data-name=Button1]').click();
    for (const word of wordPrompts) {
      await page.clock.runFor(period * 1000);
      assert.deepEqual(await inLiveRegions(page, [instruction, word]), { [instruction]: true, [word]: true });
    }
    await page.clock.runFor(period * 1000);
    assert.deepEqual(await inLiveRegions(page, [endMessage]), { [endMessage]: true });
    await page.context().close();
  });
}
