// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Every page, the start-up error pages too, is under a Content-Security-Policy that allows
// its own files only: the policy is declared before anything the page loads, names what it
// must, and the page runs whole under it; an inline script, eval, and a request to another
// origin are refused and reported.
import assert from 'node:assert/strict';
import http from 'node:http';
import { describe, test } from 'node:test';
import { exitStatus, servedPagesInABrowser } from './support.mjs';

const session = servedPagesInABrowser();

const pages = [
  { page: 'app/zapovik.html', period: 2, slider: true },
  { page: 'app/zapovik-fixed.html', period: 8 },
];
const errorPages = ['tests/web/zapovik-without-layout.html', 'tests/web/zapovik-broken-layout.html'];

// The policy's violations, as the page reports them, kept from before its first script.
function recordViolations() {
  window.zapovikViolations = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.zapovikViolations.push({ directive: event.effectiveDirective, blocked: event.blockedURI, sample: event.sample });
  });
}

// Opens a page, then loads it again with its violations and requests recorded from the
// start: the listener goes in before the page's own scripts, as the probe does. The first
// load is left to settle (its window up, or its start-up error shown) first: a reload while
// it still fetched its .wasm had Chromium report that fetch as failed.
async function openWatched(name) {
  const page = await session.open(name, { waitForWindow: false });
  await page.waitForFunction(() => document.documentElement.dataset.zapovik === 'settled');
  await page.addInitScript(recordViolations);
  page.requests = [];
  page.on('request', (request) => page.requests.push(request.url()));
  await page.reload();
  return page;
}

const violations = (page) => page.evaluate(() => window.zapovikViolations);

// The policy the page declares, as directive -> sources, and whether it comes before every
// element that loads something (a policy in a meta element covers only what follows it).
const declaredPolicy = (page) =>
  page.evaluate(() => {
    const meta = document.querySelector('meta[http-equiv="Content-Security-Policy" i]');
    const loaders = [...document.querySelectorAll('link, script, style, img')];
    return {
      policy: meta && Object.fromEntries(meta.content.split(';').map((part) => part.trim().split(/\s+/)).filter((part) => part[0])
        .map(([directive, ...sources]) => [directive, sources])),
      first: meta !== null && loaders.every((element) => meta.compareDocumentPosition(element) & Node.DOCUMENT_POSITION_FOLLOWING),
      policies: document.querySelectorAll('meta[http-equiv="Content-Security-Policy" i]').length,
    };
  });

function assertPolicy({ policy, first, policies }) {
  assert.equal(policies, 1, 'one policy');
  assert.ok(first, 'the policy comes before everything the page loads');
  assert.deepEqual(policy['default-src'], ["'self'"], 'the page\'s own files only');
  assert.deepEqual(policy['script-src'], ["'self'", "'wasm-unsafe-eval'"], 'scripts: the page\'s own files, and WebAssembly');
  assert.deepEqual(policy['object-src'], ["'none'"]);
  assert.deepEqual(policy['base-uri'], ["'none'"]);
  for (const [directive, sources] of Object.entries(policy)) {
    for (const refused of ["'unsafe-inline'", "'unsafe-eval'", '*', 'data:', 'blob:', 'http:', 'https:']) {
      assert.ok(!sources.includes(refused), `${directive} allows ${refused}`);
    }
  }
}

// A server on another port of 127.0.0.1, another origin, that counts what reaches it.
async function otherOrigin() {
  const reached = [];
  const server = http.createServer((request, response) => {
    reached.push(request.url);
    response.writeHead(200, { 'Content-Type': 'text/javascript', 'Access-Control-Allow-Origin': '*' });
    response.end('window.zapovikForeign = true;');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    reached,
    close: () => new Promise((done) => server.close(done)),
  };
}

for (const { page: name, period, slider } of pages) {
  describe(name, () => {
    test('declares the policy, and a whole dictation runs under it with nothing refused', async () => {
      const page = await openWatched(name);
      await page.waitForSelector('.zapovik-window:not([hidden])');
      assertPolicy(await declaredPolicy(page));
      await page.clock.install();
      if (slider) {
        await page.locator('[data-name=TrackBar1]').focus();
        await page.keyboard.press('ArrowRight');
      }
      await page.locator('[data-name=Button1]').click();
      const seconds = slider ? period + 1 : period;
      await page.clock.runFor(7 * seconds * 1000 + 100);
      assert.equal(await exitStatus(page), 0, 'the dictation ran to its end');
      assert.equal(await page.locator('.zapovik-window').count(), 0);
      assert.deepEqual(await violations(page), []);
      assert.deepEqual(page.problems, []);
      assert.ok(page.requests.some((url) => url.endsWith('.wasm')), page.requests.join('\n'));
      assert.deepEqual(page.requests.filter((url) => !url.startsWith(session.server.url)), [], 'no request elsewhere');
      await page.context().close();
    });

    test('refuses an inline script, an inline handler, eval, and another origin\'s script, data and fonts', async () => {
      const foreign = await otherOrigin();
      const page = await openWatched(name);
      await page.waitForSelector('.zapovik-window:not([hidden])');
      const outcome = await page.evaluate(async (elsewhere) => {
        const script = document.createElement('script');
        script.textContent = 'window.zapovikInline = true;';
        document.body.append(script);
        const handler = document.createElement('div');
        handler.setAttribute('onclick', 'window.zapovikHandler = true;');
        document.body.append(handler);
        handler.click();
        const loaded = await new Promise((resolve) => {
          const foreignScript = document.createElement('script');
          foreignScript.src = elsewhere + 'script.js';
          foreignScript.onload = () => resolve('loaded');
          foreignScript.onerror = () => resolve('refused');
          document.body.append(foreignScript);
        });
        const fetched = await fetch(elsewhere + 'data').then(() => 'fetched', () => 'refused');
        const font = await new FontFace('Elsewhere', `url(${elsewhere}font.woff2)`).load().then(() => 'loaded', () => 'refused');
        let evaluated;
        try {
          evaluated = window['ev' + 'al']('"evaluated"');
        } catch (error) {
          evaluated = error.name;
        }
        return {
          inline: window.zapovikInline ?? false,
          handler: window.zapovikHandler ?? false,
          foreign: window.zapovikForeign ?? false,
          loaded,
          fetched,
          font,
          evaluated,
        };
      }, foreign.url);
      assert.deepEqual(outcome, {
        inline: false, handler: false, foreign: false, loaded: 'refused', fetched: 'refused', font: 'refused', evaluated: 'EvalError',
      });
      assert.deepEqual(foreign.reached, [], 'nothing reached the other origin');
      const refused = (await violations(page)).map(({ directive, blocked }) => [directive, blocked.startsWith(foreign.url) ? 'elsewhere' : blocked]);
      assert.deepEqual(refused.sort(), [
        ['connect-src', 'elsewhere'], ['font-src', 'elsewhere'], ['script-src', 'eval'], ['script-src-attr', 'inline'],
        ['script-src-elem', 'elsewhere'], ['script-src-elem', 'inline'],
      ]);
      await page.context().close();
      await foreign.close();
    });
  });
}

describe('the start-up error pages', () => {
  for (const name of errorPages) {
    test(`${name} shows its line under the same policy, with nothing refused`, async () => {
      const page = await openWatched(name);
      assert.equal(await exitStatus(page), 1);
      assert.equal(await page.getByRole('alert').count(), 1);
      assertPolicy(await declaredPolicy(page));
      assert.deepEqual(await violations(page), []);
      await page.context().close();
    });
  }
});
