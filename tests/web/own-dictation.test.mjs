// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A teacher's own dictation as she makes it in the maker (maker.mjs) and saves it: the saved
// page, copied alone into a folder of its own and opened as a file, runs that dictation on
// time, asking for nothing. Its steps are timed, so the suite runs alone.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launchEngine } from './engines/index.mjs';
import { fill, folderAlone, markedWords, openMaker, probeSource, problems, promptOf, saveDictation } from './maker.mjs';
import { clickOn, decoyInThePage, withScriptBefore } from './one-file-page.mjs';
import { assertOnTime, engineName, exitStatus, stepTimes } from './support.mjs';

let engine;
before(async () => {
  engine = await launchEngine(engineName);
});
after(async () => {
  await engine?.close();
});

const windowShown = (tab) => tab.waitForFunction(() => document.querySelector('.zapovik-window:not([hidden])') !== null,
  undefined, { timeout: 15000 });

const dictations = [
  { what: '3 words at 2 s', title: 'Диктант 5-А', name: 'dyktant-5-a.html', words: ['[з]бити', 'бе[з][с]мертний', "м'ята ’[с]кло’"],
    time: { time: 'fixed', seconds: '2' }, period: 2 },
  { what: '20 words, the slider from 2 to 20 at 2', title: 'Слова з префіксами: з- і с-', name: 'slova-z-prefiksamy-z-i-s.html',
    words: markedWords(20), time: { time: 'choice', fewest: '2', most: '20', first: '2' }, period: 2 },
];

describe('a dictation made, saved, and run from its own file', () => {
  for (const dictation of dictations) {
    test(`${dictation.what}: saved as ${dictation.name}, it runs on time alone in a folder of its own`, async () => {
      const maker = await openMaker(engine);
      await fill(maker, { title: dictation.title, words: dictation.words.join('\n'), end: 'Молодці!', ...dictation.time });
      const saved = await saveDictation(maker);
      assert.equal(saved.name, dictation.name);
      assert.deepEqual(await problems(maker), {});
      assert.ok(saved.content.length <= 300_000, `${saved.content.length} bytes`);
      await maker.close();

      const file = path.join(folderAlone(), saved.name);
      fs.writeFileSync(file, withScriptBefore(saved.content.toString('utf8'), probeSource));
      const tab = await engine.open(pathToFileURL(file).href, {});
      await windowShown(tab);
      assert.equal(await tab.title(), dictation.title);
      const steps = dictation.words.length + 2;
      await decoyInThePage(tab, dictation.period, { steps });
      await clickOn(tab, '[data-name=Button1]');
      assert.equal(await exitStatus(tab, (steps * dictation.period + 10) * 1000), 0, 'the program ended by itself');
      const times = await stepTimes(tab, {
        words: dictation.words.map(promptOf), instruction: 'Вставте пропущену букву С чи З', endMessage: 'Молодці!',
      });
      times.steps.forEach((time, index) => assertOnTime(time, index + 1, dictation.period, times.ran));
      assert.deepEqual(await tab.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name)), []);
      assert.deepEqual(await tab.evaluate(() => window.zapovikProbe.problems), []);
      await tab.close();
    });
  }
});
