// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// What the page suites rely on in each engine: whatever a suite started (the browser, its
// driver, its X server) has ended when the suite ends, also after a failure, a timeout or a
// signal; pages have no service workers, as in a browser that has them off, so no cached
// copy stands in for the build; and a breach of a page's Content-Security-Policy is one of
// its problems.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { engineName, servedPagesInTheEngine } from './support.mjs';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zapovik-harness-'));
after(() => fs.rmSync(work, { recursive: true, force: true }));

// The processes below a process, by their parents in /proc; one that has ended and waits
// for its parent to collect it is not counted.
function descendantsOf(pid) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const [state, parent] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      if (state !== 'Z') {
        children.set(Number(parent), [...(children.get(Number(parent)) ?? []), Number(entry)]);
      }
    } catch {
      // Ended while we looked.
    }
  }
  const found = [];
  const visit = (parent) => (children.get(parent) ?? []).forEach((child) => visit(found[found.length] = child));
  visit(pid);
  return found;
}

function stillRunning(pids) {
  return pids.filter((pid) => {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      return stat.slice(stat.lastIndexOf(')') + 2)[0] !== 'Z';
    } catch {
      return false;
    }
  }).map((pid) => `${pid} ${fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').replaceAll('\0', ' ').trim()}`);
}

// A suite that opens a page and notes what runs below it; then its next test fails and
// the one after times out, or it waits until it is stopped.
const support = pathToFileURL(path.join(path.dirname(fileURLToPath(import.meta.url)), 'support.mjs')).href;
const fixture = (ending) => `
  import fs from 'node:fs';
  import { test } from 'node:test';
  import { servedPagesInTheEngine } from ${JSON.stringify(support)};
  const session = servedPagesInTheEngine();
  test('opens a page', async () => {
    await session.open('app/zapovik.html');
    fs.writeFileSync(process.env.ZAPOVIK_NOTED_PIDS, JSON.stringify((${descendantsOf})(process.pid)));
  });
  ${ending === 'fails and times out' ? `
  test('fails', () => { throw new Error('on purpose'); });
  test('times out', { timeout: 500 }, () => new Promise(() => {}));` : `
  test('waits', () => new Promise(() => {}));`}`;

async function runFixture(ending) {
  const noted = path.join(work, `${ending.replaceAll(' ', '-')}.json`);
  // A suite of its own, not a part of this one's report.
  const env = { ...process.env, ZAPOVIK_NOTED_PIDS: noted };
  delete env.NODE_TEST_CONTEXT;
  const child = spawn(process.execPath, ['--input-type=module', '-e', fixture(ending)], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  child.stdout.on('data', (data) => { output += data; });
  child.stderr.on('data', (data) => { output += data; });
  // A suite that leaves its browser running may not end at all.
  const ended = new Promise((resolve) => {
    const timer = setTimeout(() => {
      child.kill('SIGKILL');
      resolve({ code: null, signal: 'SIGKILL', hung: true });
    }, 60000);
    child.once('exit', (code, signal) => {
      clearTimeout(timer);
      resolve({ code, signal, hung: false });
    });
  });
  if (ending === 'is stopped') {
    while (!fs.existsSync(noted) && child.exitCode === null) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    child.kill('SIGTERM');
  }
  const { code, signal, hung } = await ended;
  assert.ok(fs.existsSync(noted), `the suite got as far as its page:\n${output}`);
  const pids = JSON.parse(fs.readFileSync(noted, 'utf8'));
  assert.ok(!hung, `the suite ended within a minute; still running: ${stillRunning(pids).join('\n')}`);
  return { code, signal, noted: pids, output };
}

// Both parts go at once: the first mostly waits for the suites it starts.
describe(engineName, { concurrency: true }, () => {
  describe(`what a suite starts in ${engineName} ends with it`, { concurrency: true }, () => {
    for (const ending of ['fails and times out', 'is stopped']) {
      test(`when it ${ending}`, async () => {
        const { code, signal, noted, output } = await runFixture(ending);
        assert.ok(code !== 0 || signal !== null, `the suite did not pass:\n${output}`);
        assert.ok(noted.length > 0, 'the browser ran below the suite');
        // A browser's helpers go a moment after the browser itself.
        for (let look = 0; look < 50 && stillRunning(noted).length > 0; ++look) {
          await new Promise((resolve) => setTimeout(resolve, 100));
        }
        assert.deepEqual(stillRunning(noted), [], 'nothing of it runs on');
      });
    }
  });

  describe(`pages in ${engineName}`, () => {
    // A site of its own: a page whose script registers a service worker, and one whose
    // Content-Security-Policy refuses its inline script.
    const site = path.join(work, 'site');
    fs.mkdirSync(site);
    fs.writeFileSync(path.join(site, 'worker.html'),
      '<!DOCTYPE html><title>worker</title><script src="register.js"></script>');
    fs.writeFileSync(path.join(site, 'register.js'), `(navigator.serviceWorker
      ? navigator.serviceWorker.register('worker.js').then(() => 'registered', (error) => 'refused: ' + error.name)
      : Promise.resolve('no service workers')).then((outcome) => { window.registered = outcome; });`);
    fs.writeFileSync(path.join(site, 'worker.js'), "self.addEventListener('fetch', () => {});");
    fs.writeFileSync(path.join(site, 'policy.html'), `<!DOCTYPE html><html><head>
      <meta http-equiv="Content-Security-Policy" content="script-src 'self'"><title>policy</title></head>
      <body><script>document.title = 'ran';</script></body></html>`);
    const session = servedPagesInTheEngine();

    test('the page has no service workers', async () => {
      const server = await session.serveAgain({ folder: site });
      const tab = await session.open('worker.html', { waitForWindow: false, server });
      assert.equal(await tab.waitForFunction(() => window.registered), 'no service workers');
      await tab.close();
      await server.close();
    });

    test('a breach of the Content-Security-Policy is a problem of the page', async () => {
      const server = await session.serveAgain({ folder: site });
      const tab = await session.open('policy.html', { waitForWindow: false, server });
      assert.equal(await tab.title(), 'policy', 'the inline script did not run');
      const problems = await tab.problems();
      assert.ok(problems.some((line) => /^console error: Content-Security-Policy: script-src\S* refused inline/.test(line)),
        problems.join('\n'));
      await tab.close();
      await server.close();
    });
  });
});
