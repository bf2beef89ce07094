// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The window of each page as stored: the place and size of every control read from the
// DOM, its fonts (the shipped ones, loaded, and in Chromium seen drawing each text), every
// text whole in its box, and the keyboard's and screen readers' view of it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { storedLayout } from './stored-layout.mjs';
import { instruction, onlyInChromium, pendingTimers, servedPagesInTheEngine, textsOutsideTheirBoxes, wordPrompts } from './support.mjs';

const session = servedPagesInTheEngine();

const gray = 'rgb(128, 128, 128)';
const red = 'rgb(255, 0, 0)';
const black = 'rgb(0, 0, 0)';
// The places, sizes and font heights are the stored layout's (stored-layout.mjs); the rest is
// what the pages make of it. A control without a stored font has the page's own size.
const pageFontSize = 11;
const instructionLabel = { font: ['DejaVu Sans', 700, black], align: 'center', shown: false };
const wordLabel = { font: ['DejaVu Sans', 700, red], align: 'center', shown: true };
const startButton = { font: ['Zapovik Sans', 400, black] };
const builds = [
  {
    page: 'app/zapovik.html',
    controls: {
      Label1: instructionLabel,
      Label2: wordLabel,
      Button1: startButton,
      TrackBar1: {},
      Label3: { font: ['Zapovik Sans', 400, black], align: 'left', shown: true },
      Label4: { font: ['Zapovik Sans', 700, gray], align: 'center', shown: true },
    },
  },
  {
    page: 'app/zapovik-fixed.html',
    controls: { Label1: instructionLabel, Label2: wordLabel, Button1: startButton },
  },
];

const layoutOf = (tab) =>
  tab.evaluate(() => {
    const client = document.querySelector('.zapovik-client').getBoundingClientRect();
    const frame = document.querySelector('.zapovik-window');
    const controls = {};
    for (const element of document.querySelectorAll('.zapovik-client [data-name]')) {
      // A hidden control is measured shown, for a moment.
      const hidden = element.hidden;
      element.hidden = false;
      const box = element.getBoundingClientRect();
      element.hidden = hidden;
      const style = getComputedStyle(element);
      controls[element.dataset.name] = {
        box: [box.left - client.left, box.top - client.top, box.width, box.height],
        family: style.fontFamily,
        font: [parseFloat(style.fontSize), Number(style.fontWeight), style.color],
        align: style.textAlign,
        shown: !hidden,
        text: element.textContent,
        whiteSpace: style.whiteSpace,
      };
    }
    return {
      client: [client.width, client.height],
      place: [frame.getBoundingClientRect().left + scrollX, frame.getBoundingClientRect().top + scrollY],
      title: document.querySelector('.zapovik-caption').textContent,
      controls,
    };
  });

// The first family of a computed font-family, which an engine gives quoted (Chromium, Firefox,
// WebKitGTK 2.50) or, where it needs no quotes, not (WebKitGTK 2.54).
const firstFamily = (families) => families.split(',')[0].trim().replace(/^"(.*)"$/, '$1');

// The page's own font faces that have loaded (family and weight), and the font files it
// fetched from its fonts/.
const loadedFonts = (tab) =>
  tab.evaluate(() => ({
    faces: [...document.fonts].filter((face) => face.status === 'loaded')
      .map((face) => [face.family.replace(/^"|"$/g, ''), Number(face.weight)]),
    files: performance.getEntriesByType('resource').map((entry) => new URL(entry.name))
      .filter((url) => url.origin === location.origin && url.pathname.startsWith('/app/fonts/'))
      .map((url) => url.pathname.replace('/app/fonts/', '')).sort(),
  }));

// The font a control's text is really drawn with, as Chromium reports it once it has drawn
// a frame; a hidden or empty label is shown, with a word, for the moment.
async function drawnFont(page, name) {
  const restore = await page.evaluateHandle(async ({ name, word }) => {
    const element = document.querySelector(`[data-name=${name}]`);
    const [text, hidden] = [element.textContent, element.hidden];
    element.hidden = false;
    element.textContent ||= word;
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    return () => {
      element.textContent = text;
      element.hidden = hidden;
    };
  }, { name, word: wordPrompts[0] });
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `[data-name=${name}]` });
  const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
  await cdp.detach();
  await restore.evaluate((undo) => undo());
  return fonts;
}

const focused = (tab) => tab.evaluate(() => document.activeElement.dataset.name);
const stateOf = (tab, name) =>
  tab.evaluate((name) => {
    const element = document.querySelector(`[data-name=${name}]`);
    return { shown: element.getClientRects().length > 0, disabled: element.disabled === true };
  }, name);

for (const build of builds) {
  describe(build.page, () => {
    test('the window and every control are at their stored places, in their stored fonts', async () => {
      const tab = await session.open(build.page);
      const layout = await layoutOf(tab);
      const stored = storedLayout(build.page);
      assert.deepEqual(layout.client, stored.client, 'the client area');
      assert.deepEqual(layout.place, stored.place, 'the window at its stored place on the page');
      assert.equal(layout.title, 'Диктант');
      assert.equal(await tab.title(), 'Диктант', 'the tab shows the window title');
      const fonts = await loadedFonts(tab);
      assert.deepEqual(Object.keys(layout.controls).sort(), Object.keys(build.controls).sort());
      assert.deepEqual(Object.keys(stored.controls).sort(), Object.keys(build.controls).sort());
      for (const [name, expected] of Object.entries(build.controls)) {
        const shown = layout.controls[name];
        assert.deepEqual(shown.box, stored.controls[name].box, `${name}: left, top, width, height`);
        if (expected.font) {
          const [family, weight, color] = expected.font;
          const size = stored.controls[name].fontSize ?? pageFontSize;
          assert.equal(firstFamily(shown.family), family, `${name}: font ${shown.family}`);
          assert.deepEqual(shown.font, [size, weight, color], `${name}: size, weight, colour`);
          assert.ok(fonts.faces.some(([loaded, loadedWeight]) => loaded === family && loadedWeight === weight),
            `${name}: the page's own ${family} ${weight} has loaded (${JSON.stringify(fonts.faces)})`);
        }
        if (expected.align) {
          assert.equal(shown.align, expected.align, `${name}: alignment`);
          assert.equal(shown.shown, expected.shown, `${name}: visible`);
          assert.equal(shown.whiteSpace, 'pre', `${name}: one line, spaces kept`);
        }
      }
      assert.equal(layout.controls.Label1.text, instruction);
      assert.equal(layout.controls.Label2.text, '', 'no word before the first step');
      if (layout.controls.Label4) {
        assert.equal(layout.controls.Label4.text, '2');
      }
      assert.deepEqual(fonts.files, ['DejaVuSans-Bold.woff2', 'ZapovikSans-Bold.woff2', 'ZapovikSans-Regular.woff2'],
        'the font files came from the page\'s fonts/');
      assert.equal(await pendingTimers(tab), 0, 'no timer runs before Start');
      assert.deepEqual(await tab.problems(), []);
      await tab.close();
    });

    test('the page shows one window, in it an element for each stored control by its name, and the slider\'s marks with it', async () => {
      const tab = await session.open(build.page);
      const stored = storedLayout(build.page);
      assert.deepEqual(await tab.evaluate(() => ({
        windows: document.querySelectorAll('.zapovik-window').length,
        controls: [...document.querySelectorAll('.zapovik-client > :not(datalist)')].map((element) => element.dataset.name ?? element.outerHTML).sort(),
        marks: [...document.querySelectorAll('datalist')].map((marks) => document.querySelector(`[list="${marks.id}"]`)?.dataset.name ?? marks.outerHTML),
      })), { windows: 1, controls: Object.keys(stored.controls).sort(), marks: 'TrackBar1' in stored.controls ? ['TrackBar1'] : [] });
      await tab.close();
    });

    test('each text is drawn in the page\'s own font file', onlyInChromium('only the DevTools protocol tells which font drew a text'), async () => {
      const tab = await session.open(build.page);
      for (const [name, stored] of Object.entries(build.controls).filter(([, control]) => control.font)) {
        const fonts = await drawnFont(tab.page, name);
        assert.deepEqual(fonts.map((font) => [font.familyName, font.isCustomFont]), [[stored.font[0], true]],
          `${name} is drawn in the page's own ${stored.font[0]}`);
      }
      await tab.close();
    });

    test('every text the window can show fits its box', async () => {
      const tab = await session.open(build.page);
      assert.deepEqual(await textsOutsideTheirBoxes(tab), []);
      await tab.close();
    });

    test('Start has the keyboard first, and screen readers find the controls by their names', async () => {
      const tab = await session.open(build.page);
      assert.equal(await focused(tab), 'Button1');
      assert.equal(await tab.countByRole('button', 'РОЗПОЧАТИ'), 1);
      assert.equal(await tab.countByRole('region', 'Диктант'), 1, 'the window is named by its title');
      if (build.controls.TrackBar1) {
        assert.equal(await tab.countByRole('slider', 'Час на відповідь'), 1, 'the slider is named by its label');
        assert.deepEqual(await tab.evaluate(() => {
          const input = document.querySelector('[data-name=TrackBar1]');
          return [input.min, input.max, input.step, input.value];
        }), ['2', '20', '1', '2']);
        await tab.keyboard.press('Tab');
        assert.equal(await focused(tab), 'TrackBar1', 'Tab goes from Start to the slider');
        await tab.keyboard.press('Shift+Tab');
        assert.equal(await focused(tab), 'Button1');
      }
      await tab.keyboard.press('Enter');
      assert.equal((await stateOf(tab, 'Label1')).shown, true, 'Enter on Start starts');
      assert.equal((await stateOf(tab, 'Button1')).disabled, true);
      assert.deepEqual(await tab.problems(), []);
      await tab.close();
    });
  });
}
