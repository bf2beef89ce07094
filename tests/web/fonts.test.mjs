// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The pages' fonts: cut-down copies of Debian's (window/page-fonts.txt), each with
// every glyph of every text the page draws in it, for a missing one would be drawn from
// another font without a word; with Debian's metrics but no line gap, named as their
// licences allow, and each licence beside it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { pageFonts as shipped } from './page-fonts.mjs';
import { endMessage, instruction, servedPagesInABrowser, wordPrompts } from './support.mjs';

const session = servedPagesInABrowser();
const here = path.dirname(fileURLToPath(import.meta.url));
const buildFolder = process.env.ZAPOVIK_WEB_BUILD ?? path.resolve(here, '../../build/web');
const fontsFolder = path.join(buildFolder, 'app/fonts');

// The names each family's licence keeps for the unmodified fonts, as the licence beside
// them says: Liberation 2's, which Liberation 1's does not say.
const reserved = {
  'Liberation Sans': { names: ['Liberation', 'Arimo', 'Tinos', 'Cousine'], says: ['SIL Open Font License', 'Reserved Font Name Liberation'] },
  'DejaVu Sans': { names: ['Bitstream', 'Vera'], says: ['Permission is hereby granted', 'are renamed to names not containing either the words "Bitstream"'] },
};

// What fontTools reads in a font file: its name records, the metrics a line's height comes
// from, and the advance width of each character it maps.
const readFont = (file) => JSON.parse(execFileSync('/usr/bin/python3', ['-c', `
import json, sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
os2, hhea, widths = font["OS/2"], font["hhea"], font["hmtx"].metrics
print(json.dumps({
  "names": {str(r.nameID): r.toUnicode() for r in font["name"].names if r.platformID == 3},
  "metrics": [font["head"].unitsPerEm, hhea.ascent, hhea.descent, os2.sTypoAscender, os2.sTypoDescender,
              os2.usWinAscent, os2.usWinDescent, os2.fsSelection],
  "lineGaps": [hhea.lineGap, os2.sTypoLineGap],
  "advances": {str(code): widths[glyph][0] for code, glyph in font.getBestCmap().items()},
}))`, file], { encoding: 'utf8' }));

describe('the font files', () => {
  for (const font of shipped) {
    test(`${font.file}: ${font.standIn} ${font.weight}, Debian's metrics but the line gap, its own name, its licence beside it`, () => {
      const served = readFont(path.join(fontsFolder, font.file));
      const debian = readFont(font.source);
      assert.deepEqual(served.metrics, debian.metrics, 'units per em, ascent, descent, style');
      assert.deepEqual(served.lineGaps, [0, 0], 'no line gap, which a label\'s line leaves out');
      const advances = Object.entries(served.advances);
      assert.ok(advances.length > 95, `${advances.length} characters`);
      for (const [code, width] of advances) {
        assert.equal(width, debian.advances[code], `the advance of U+${Number(code).toString(16)}`);
      }
      for (const id of ['0', '5', '13', '14']) {
        assert.equal(served.names[id], debian.names[id], `name record ${id}: copyright, version, licence`);
      }
      assert.equal(served.names['1'], font.family);
      const naming = ['1', '3', '4', '6', '16'].map((id) => served.names[id]).filter(Boolean).join(' | ');
      const { names, says } = reserved[font.standIn];
      for (const name of names) {
        assert.ok(!naming.includes(name), `"${name}" in ${naming}`);
      }
      const licence = fs.readFileSync(path.join(fontsFolder, `${font.packageName}.copyright`), 'utf8');
      for (const words of says) {
        assert.ok(licence.includes(words), `the licence beside it says "${words}"`);
      }
    });
  }

});

// The font each node's text is drawn with, as Chromium reports it, after the text is laid out.
async function drawnFonts(page, selector) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
  await cdp.detach();
  return fonts.map(({ familyName, postScriptName, isCustomFont }) => ({ familyName, postScriptName, isCustomFont }));
}

// Shows a text in a node for a moment, shown and laid out, and gives the fonts that drew it.
async function fontsOfText(page, selector, text) {
  await page.evaluate(({ selector, text }) => {
    const node = document.querySelector(selector);
    node.dataset.kept = JSON.stringify([node.textContent, node.hidden]);
    node.hidden = false;
    node.textContent = text;
    node.getBoundingClientRect();
  }, { selector, text });
  const fonts = await drawnFonts(page, selector);
  await page.evaluate((selector) => {
    const node = document.querySelector(selector);
    [node.textContent, node.hidden] = JSON.parse(node.dataset.kept);
    delete node.dataset.kept;
  }, selector);
  return fonts;
}

const inFont = (family, style) => [{ familyName: family, postScriptName: `${family.replaceAll(' ', '')}${style}`, isCustomFont: true }];
const printableAscii = String.fromCharCode(...Array.from({ length: 95 }, (_, i) => 32 + i));
const seconds = Array.from({ length: 19 }, (_, i) => String(i + 2));

// Each node of the window, the texts it shows, and the font it shows them in.
const windowTexts = [
  ['.zapovik-caption', ['Диктант'], inFont('Zapovik Sans', '')],
  ['.zapovik-close', ['×'], inFont('Zapovik Sans', '')],
  ['[data-name=Label1]', [instruction, endMessage], inFont('DejaVu Sans', '-Bold')],
  ['[data-name=Label2]', wordPrompts, inFont('DejaVu Sans', '-Bold')],
  ['[data-name=Button1]', ['РОЗПОЧАТИ'], inFont('Zapovik Sans', '')],
];
const sliderTexts = [
  ['[data-name=Label3]', ['Час на відповідь'], inFont('Zapovik Sans', '')],
  ['[data-name=Label4]', seconds, inFont('Zapovik Sans', '-Bold')],
];

for (const [name, texts] of [['app/zapovik.html', [...windowTexts, ...sliderTexts]], ['app/zapovik-fixed.html', windowTexts]]) {
  test(`${name}: every text is drawn whole in the page's own font for it`, async () => {
    const page = await session.open(name);
    for (const [selector, shown, font] of texts) {
      for (const text of shown) {
        assert.deepEqual(await fontsOfText(page, selector, text), font, `${selector} "${text}"`);
      }
    }
    const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name)
      .filter((url) => url.includes('/fonts/')).map((url) => url.replace(/^.*\//, '')));
    assert.deepEqual(loaded.sort(), shipped.map((font) => font.file).sort(), 'the page loads these fonts, and no other');
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });
}

test('the start-up error line, and any line in printable ASCII, is drawn in the page\'s own font', async () => {
  const page = await session.open('tests/web/zapovik-broken-layout.html', { waitForWindow: false });
  await page.getByRole('alert').waitFor();
  assert.deepEqual(await drawnFonts(page, '[role=alert]'), inFont('Zapovik Sans', ''));
  assert.deepEqual(await fontsOfText(page, '[role=alert]', printableAscii), inFont('Zapovik Sans', ''));
  await page.context().close();
});
