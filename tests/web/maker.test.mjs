// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The maker of a teacher's own dictation (maker.mjs), opened as a file: bad input gets its
// message beside its field, and nothing is saved; typed markup is shown as text and runs
// nothing; the text file comes back as it was written; a saved page whose dictation was
// changed or cut shows the error line; on a phone, a saved page runs with a tap. Whole
// dictations from the pages it saves: own-dictation.test.mjs.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launchEngine } from './engines/index.mjs';
import { fill, folderAlone, markedWords, openMaker, press, probeSource, problems, saveDictation, savedCount, savedText }
  from './maker.mjs';
import { cannotStart, damagedFile } from './messages.mjs';
import { withScriptBefore } from './one-file-page.mjs';
import { engineName, launchBrowser, onlyInChromium } from './support.mjs';

let engine;
before(async () => {
  engine = await launchEngine(engineName);
});
after(async () => {
  await engine?.close();
});

const tooWide = 'Найнебезпечніший-пренайнебезпечніший-з-усіх-небе[з]печних';
const badInputs = [
  ['no word', { words: '\n \n' }, 'words', 'немає жодного слова'],
  ['51 words', { words: markedWords(51).join('\n') }, 'words', 'забагато слів: 51'],
  ['a line with no brackets', { words: '[з]шити\nстворити' }, 'words', 'рядок 2 «створити»: немає букв у квадратних дужках'],
  ['empty brackets', { words: '[]шити' }, 'words', 'порожні квадратні дужки'],
  ['an unclosed bracket', { words: '[зшити' }, 'words', 'квадратна дужка не закрита'],
  ['a word too wide for its label', { words: `[з]шити\n${tooWide}` }, 'words', 'рядок 2 «Найнебезпечніший'],
  ['an instruction too wide', { instruction: 'Вставте пропущену букву С чи З у кожне слово, яке побачите' }, 'instruction', 'не вміщається'],
  ['an end message too wide', { end: 'Робота закінчена: покладіть ручки й передайте зошити' }, 'end', 'не вміщається'],
  ['a letter the fonts lack', { words: '[з]шыти' }, 'words', 'знак «ы» (U+044B)'],
  ['an emoji', { instruction: 'Вставте букву 🙂' }, 'instruction', 'знак «🙂» (U+1F642)'],
  ['a right-to-left mark', { words: '[з]ши\u202Eти' }, 'words', 'невидимий знак U+202E'],
  ['a combining accent', { end: 'Робо\u0301та закінчена' }, 'end', 'невидимий знак U+0301'],
  ['a control character', { title: 'Диктант\u0007' }, 'title', 'невидимий знак U+0007'],
  ['an empty title', { title: '  ' }, 'title', 'поле порожнє'],
  ['a time too short', { time: 'fixed', seconds: '1' }, 'time', 'від 2 до 60'],
  ['a time too long', { time: 'fixed', seconds: '61' }, 'time', 'від 2 до 60'],
  ['no time', { time: 'fixed', seconds: '' }, 'time', 'від 2 до 60'],
  ['a slider upside down', { time: 'choice', fewest: '20', most: '2', first: '8' }, 'time', '«від» менше за «до»'],
  ['a slider past 60', { time: 'choice', fewest: '2', most: '90', first: '8' }, 'time', 'від 2 до 60'],
  ['a first position off the slider', { time: 'choice', fewest: '5', most: '9', first: '2' }, 'time', '«спочатку» між ними'],
];

describe('bad input: its message beside its field, and nothing saved', { concurrency: 4 }, () => {
  for (const [what, values, field, saying] of badInputs) {
    test(what, async () => {
      const tab = await openMaker(engine);
      await fill(tab, values);
      await press(tab, 'save');
      const said = await problems(tab);
      assert.deepEqual(Object.keys(said), [field], JSON.stringify(said));
      assert.ok(said[field].includes(saying), said[field]);
      assert.ok(await tab.evaluate((field) => field === 'time' ||
        document.getElementById(field).hasAttribute('aria-invalid'), field));
      await press(tab, 'save-text');
      assert.equal(await savedCount(tab), 0, 'nothing saved');
      await tab.close();
    });
  }
});

// A file opened through the page's file field, as a teacher picks it.
const openText = (tab, name, bytes) => tab.evaluate(({ name, bytes }) => {
  const transfer = new DataTransfer();
  transfer.items.add(new File([new Uint8Array(bytes)], name, { type: 'text/plain' }));
  const input = document.getElementById('open-text');
  input.files = transfer.files;
  input.dispatchEvent(new Event('change'));
}, { name, bytes: [...bytes] });
const fieldValues = (tab) => tab.evaluate(() => Object.fromEntries(
  ['title', 'instruction', 'words', 'end', 'seconds', 'fewest', 'most', 'first'].map((id) => [id, document.getElementById(id).value])
    .concat([['time', document.querySelector('input[name=time]:checked').value]])));

describe('the text file', { concurrency: true }, () => {
  test('saved and opened again, it gives the same dictation, and saves the same bytes', async () => {
    const tab = await openMaker(engine);
    await fill(tab, { title: 'Диктант 6-Б', instruction: 'Вставте С чи З', end: 'Кінець',
      words: "[з]бити\nбе[з][с]мертний\n\nм'ята ’[с]кло’\n", time: 'choice', fewest: '4', most: '30', first: '12' });
    await press(tab, 'save-text');
    const text = await savedText(tab);
    assert.equal(text, 'zapovik: свій диктант, версія 1\nНазва: Диктант 6-Б\nЗавдання: Вставте С чи З\nНаприкінці: Кінець\n' +
      "Час на відповідь, с: на вибір від 4 до 30, спочатку 12\nСлова:\n[з]бити\nбе[з][с]мертний\n\nм'ята ’[с]кло’\n");
    const written = await fieldValues(tab);
    await fill(tab, { title: 'Інший', words: '[с]хов', time: 'fixed', seconds: '9', fewest: '2', most: '20', first: '2' });
    await openText(tab, 'dyktant-6-b.txt', Buffer.from(text, 'utf8'));
    await tab.waitForFunction(() => document.getElementById('title').value === 'Диктант 6-Б', undefined, { timeout: 15000 });
    await tab.waitForFunction(() =>
      document.getElementById('trial').contentDocument?.querySelector('.zapovik-window:not([hidden])') != null,
    undefined, { timeout: 15000 });
    assert.deepEqual(await fieldValues(tab), { ...written, seconds: '9' });
    await press(tab, 'save-text');
    assert.equal(await savedText(tab), text);
    await tab.close();
  });

  const notDictations = [
    ['another format', Buffer.from('Назва: Диктант\nСлова:\n[з]шити\n'), 'це не файл диктанту'],
    ['another version', Buffer.from('zapovik: свій диктант, версія 2\n'), 'версії «2»'],
    ['binary', Buffer.from([0x7f, 0x45, 0x4c, 0x46, 0, 1, 0xff, 0xfe]), 'це не текстовий файл диктанту'],
    ['over 64 KB', Buffer.alloc(64 * 1024 + 1, 0x20), 'файл завеликий'],
  ];
  for (const [what, bytes, saying] of notDictations) {
    test(`a file that is not a dictation (${what}) is said so, and the fields stay`, async () => {
      const tab = await openMaker(engine);
      const before = await fieldValues(tab);
      await openText(tab, 'zoshyt.txt', bytes);
      await tab.waitForFunction(() => document.getElementById('file-problem').textContent !== '', undefined, { timeout: 15000 });
      assert.ok((await problems(tab)).file.includes(saying), (await problems(tab)).file);
      assert.deepEqual(await fieldValues(tab), before);
      await tab.close();
    });
  }
});

test('typed markup is shown as text, in the maker, in the window and on the answer sheet, and runs nothing', async () => {
  const tab = await openMaker(engine);
  const title = '<img src=x onerror="window.ran=1">';
  const instruction = '"<script>window.ran=2</script>" & \'';
  const word = '<b>[з]</b>шити';
  await fill(tab, { title, instruction, words: word });
  await press(tab, 'try');
  assert.deepEqual(await problems(tab), {});
  const shown = await tab.evaluate(() => {
    const frame = document.getElementById('trial').contentDocument;
    return { title: frame.title, instruction: frame.querySelector('[data-name=Label1]').textContent,
             elements: frame.querySelectorAll('img, b, body script:not([type]) ~ script').length,
             ran: [window.ran ?? null, frame.defaultView.ran ?? null] };
  });
  assert.deepEqual(shown, { title, instruction, elements: 0, ran: [null, null] });
  await press(tab, 'answers');
  const sheet = await tab.evaluate(() => ({
    printed: window.zapovikPrinted === true,
    rows: [...document.querySelectorAll('#sheet-words tr')].map((row) => [...row.cells].map((cell) => cell.textContent)),
    heading: document.getElementById('sheet-title').textContent,
    elements: document.querySelectorAll('#answer-sheet img, #answer-sheet b').length,
    ran: window.ran ?? null,
  }));
  assert.deepEqual(sheet, { printed: true, rows: [['1', '<b>...</b>шити', '<b>з</b>шити']],
    heading: title, elements: 0, ran: null });
  await tab.close();
});

describe('a saved page whose dictation was damaged shows the error line, and no window', { concurrency: true }, () => {
  let page;
  before(async () => {
    const maker = await openMaker(engine);
    await fill(maker, { words: '[з]шити\n[с]творити' });
    page = (await saveDictation(maker)).content;
    await maker.close();
  });
  const dictationAt = () => page.indexOf(Buffer.from('data-zapovik-resource="DICTATION"'));
  // A file cut short lacks the program too.
  const damaged = {
    'a letter changed in the dictation': [() => {
      const copy = Buffer.from(page);
      const at = copy.indexOf(Buffer.from('">'), dictationAt()) + 10;
      copy[at] = copy[at] === 0x41 ? 0x42 : 0x41;
      return copy;
    }, cannotStart('zapovik-own', 'у цьому файлі немає диктанту, або його пошкоджено: збережіть диктант знову ' +
      '(the DICTATION resource is missing or fails its CRC-32)')],
    'cut in the dictation': [() => page.subarray(0, dictationAt() + 120),
      damagedFile('zapovik-own', 'the program in this file did not run')],
  };
  for (const [what, [content, expected]] of Object.entries(damaged)) {
    test(what, async () => {
      const file = path.join(folderAlone(), 'dyktant.html');
      fs.writeFileSync(file, content());
      const tab = await engine.open(pathToFileURL(file).href, {});
      const line = await tab.waitForFunction(() => document.querySelector('.zapovik-error')?.textContent, undefined,
        { timeout: 10000 });
      assert.equal(line, expected);
      assert.equal(await tab.evaluate(() => document.querySelectorAll('.zapovik-window:not([hidden])').length), 0);
      await tab.close();
    });
  }
});

test('on a phone, the saved page runs with a tap', onlyInChromium('a phone\'s touch screen'), async () => {
  const maker = await openMaker(engine);
  await fill(maker, { words: '[з]шити\n[с]творити' });
  const saved = await saveDictation(maker);
  await maker.close();
  const file = path.join(folderAlone(), saved.name);
  fs.writeFileSync(file, withScriptBefore(saved.content.toString('utf8'), probeSource));
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
      isMobile: true, hasTouch: true });
    const phone = await context.newPage();
    await phone.goto(pathToFileURL(file).href);
    await phone.waitForSelector('.zapovik-window:not([hidden])');
    await phone.tap('[data-name=Button1]');
    await phone.waitForFunction(() => document.querySelector('[data-name=Label2]').textContent === '...шити', undefined,
      { timeout: 15000 });
  } finally {
    await browser.close();
  }
});
