// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A page whose program lacks its stored layout, or carries a broken one, shows the same
// one-line error as the desktop programs print, and no window; so does a page that cannot
// load its program.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { cannotStart, notLoaded } from './messages.mjs';
import { buildFolder, exitStatus, servedPagesInTheEngine } from './support.mjs';

// The site as the build makes it, and a copy of its pages without zapovik.wasm: a site
// copied in part.
const partial = fs.mkdtempSync(path.join(os.tmpdir(), 'zapovik-partial-site-'));
fs.cpSync(path.join(buildFolder, 'app'), path.join(partial, 'app'), {
  recursive: true,
  filter: (source) => !/\.wasm$|CMakeFiles|\.cmake$/.test(source),
});
after(() => fs.rmSync(partial, { recursive: true, force: true }));

const session = servedPagesInTheEngine();

// The error lines the page shows, and whether each is in view and is an alert.
const shownErrors = (tab) =>
  tab.evaluate(() => [...document.querySelectorAll('.zapovik-error')].map((line) => ({
    text: line.textContent, shown: line.getClientRects().length > 0, role: line.getAttribute('role'),
  })));

const cases = [
  ['zapovik-without-layout', cannotStart('zapovik-without-layout', 'form resource TFORM1 not found')],
  ['zapovik-broken-layout',
    cannotStart('zapovik-broken-layout', 'line 5, column 5: Button1.OnClick: unknown handler Button1Clik')],
];

for (const [program, line] of cases) {
  test(program, async () => {
    const tab = await session.open(`tests/web/${program}.html`, { waitForWindow: false });
    assert.equal(await exitStatus(tab), 1, 'the program ends with a failure');
    assert.deepEqual(await shownErrors(tab), [{ text: line, shown: true, role: 'alert' }]);
    assert.equal(await tab.countByRole('alert'), 1, 'screen readers hear it at once');
    assert.equal(await tab.evaluate(() => document.querySelectorAll('.zapovik-window').length), 0, 'no window');
    assert.deepEqual(await tab.problems(), [`console error: ${line}`], 'the console has the line too, and nothing else');
    await tab.close();
  });
}

test('a page whose .wasm the server does not have', async () => {
  const server = await session.serveAgain({ folder: partial });
  const tab = await session.open('app/zapovik.html', { waitForWindow: false, server });
  await tab.waitForFunction(() => document.querySelector('.zapovik-error') !== null);
  const line = notLoaded('zapovik', `cannot load ${server.url}app/zapovik.wasm: 404 Not Found`);
  assert.deepEqual(await shownErrors(tab), [{ text: line, shown: true, role: 'alert' }]);
  assert.equal(await tab.evaluate(() => document.querySelectorAll('.zapovik-window').length), 0);
  const problems = await tab.problems();
  assert.ok(problems.includes(`console error: ${line}`), problems.join('\n'));
  await tab.close();
  await server.close();
});
