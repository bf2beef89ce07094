// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A page whose program lacks its stored layout, or carries a broken one, shows the same
// one-line error as the desktop programs print, and no window; so does a page that cannot
// load its program.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { exitStatus, servedPagesInABrowser } from './support.mjs';

const session = servedPagesInABrowser();

const cases = [
  ['zapovik-without-layout', 'zapovik-without-layout: form resource TFORM1 not found'],
  ['zapovik-broken-layout', 'zapovik-broken-layout: line 5, column 5: Button1.OnClick: unknown handler Button1Clik'],
];

for (const [program, line] of cases) {
  test(program, async () => {
    const page = await session.open(`tests/web/${program}.html`, { waitForWindow: false });
    assert.equal(await exitStatus(page), 1, 'the program ends with a failure');
    const shown = page.getByRole('alert');
    assert.deepEqual(await shown.allTextContents(), [line]);
    assert.ok(await shown.isVisible());
    assert.equal(await page.locator('.zapovik-window').count(), 0, 'no window');
    assert.deepEqual(page.problems, [`console error: ${line}`], 'the console has the line too, and nothing else');
    await page.context().close();
  });
}

test('a page whose .wasm the server does not have', async () => {
  const context = await session.browser.newContext();
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => problems.push(message.text()));
  await context.route('**/zapovik.wasm', (route) => route.fulfill({ status: 404, body: 'not found' }));
  await page.goto(session.server.url + 'app/zapovik.html');
  const shown = page.getByRole('alert');
  await shown.waitFor();
  const line = `zapovik: cannot load ${session.server.url}app/zapovik.wasm: 404 Not Found`;
  assert.deepEqual(await shown.allTextContents(), [line]);
  assert.equal(await page.locator('.zapovik-window').count(), 0);
  assert.ok(problems.includes(line), problems.join('\n'));
  await context.close();
});
