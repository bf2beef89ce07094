#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Runs the backend suite's page in Debian's Chromium, headless, each case in a fresh page
// of its own, as the desktop backends run each in a process of its own: a page's loop
// runs once. Prints what the suite writes, and exits 0 when every case passed. The page
// asks for input through window.zapovikUserInput, which clicks and presses keys through
// Playwright, so the browser takes them as a user's.
//   node web-runner.mjs PAGE [FILTER]    (PAGE: its path in the build folder, ZAPOVIK_WEB_BUILD;
//                                         FILTER: GoogleTest's, of the cases to run)
import { launchBrowser, servePages } from '../web/support.mjs';

const [pagePath, filter = '*'] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: web-runner.mjs PAGE [FILTER]');
  process.exit(2);
}
// A case that hangs fails on its own, well before CTest's limit for the whole suite.
const caseTimeout = 30000;

// Runs the page with GoogleTest's arguments; resolves to its exit status and what it printed.
async function runPage(browser, server, args) {
  const context = await browser.newContext({ viewport: { width: 1100, height: 420 } });
  const page = await context.newPage();
  const printed = [];
  try {
    await page.exposeFunction('zapovikUserInput', async ({ click, press }) => {
      if (click) {
        await page.mouse.click(click.x, click.y);
      } else {
        await page.keyboard.press(press);
      }
    });
    page.on('console', (message) => printed.push(message.text()));
    const failed = new Promise((resolve) => {
      page.on('pageerror', (error) => resolve(`uncaught in the page: ${error.message}`));
      page.on('crash', () => resolve('the page crashed'));
    });
    await page.goto(`${server.url}${pagePath}?${args.map(encodeURIComponent).join('&')}`);
    const ended = page
      .waitForFunction(() => document.documentElement.dataset.exitStatus, null, { timeout: caseTimeout, polling: 50 })
      .then((handle) => handle.jsonValue())
      .then(Number, (error) => `no end: ${error.message}`);
    const outcome = await Promise.race([ended, failed]);
    if (typeof outcome === 'number') {
      return { status: outcome, printed };
    }
    printed.push(outcome);
    return { status: 1, printed };
  } finally {
    await context.close();
  }
}

// GoogleTest's list: a line "Suite." then a line "  Case" for each of its cases.
function casesOf(list) {
  const cases = [];
  let suite = '';
  for (const line of list.join('\n').split('\n')) {
    if (/^\S+\.$/.test(line.trim()) && !line.startsWith(' ')) {
      suite = line.trim();
    } else if (line.startsWith('  ') && suite !== '') {
      cases.push(suite + line.trim().split(/\s/)[0]);
    }
  }
  return cases;
}

const server = await servePages();
const browser = await launchBrowser();
const failures = [];
let passed = 0;
try {
  const listing = await runPage(browser, server, ['--gtest_list_tests', `--gtest_filter=${filter}`]);
  const cases = casesOf(listing.printed);
  if (listing.status !== 0 || cases.length === 0) {
    failures.push(`the listing of the cases (${listing.printed.join('\n')})`);
  }
  for (const name of cases) {
    const { status, printed } = await runPage(browser, server, [`--gtest_filter=${name}`]);
    process.stdout.write(`${printed.join('\n')}\n`);
    if (status === 0) {
      passed += 1;
    } else {
      failures.push(name);
    }
  }
  console.log(`${passed} of ${cases.length} cases passed, each in a page of its own`);
} catch (error) {
  failures.push(error.message);
} finally {
  await browser.close();
  await server.close();
}
for (const failure of failures) {
  console.error(`FAILED: ${failure}`);
}
process.exit(failures.length === 0 ? 0 : 1);
