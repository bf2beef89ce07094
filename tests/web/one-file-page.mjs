// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// What the tests, the bench and the screenshots do to the page that holds all it needs
// (download/ of the site) before opening it as a file.
import crypto from 'node:crypto';

// The page with a script of ours (a probe) before its own scripts, let in by its hash as the
// page's own are: after the policy, which holds for the scripts after it only, and after the
// character set, which a browser looks for in the first kilobyte.
export function withScriptBefore(page, source) {
  const hash = `'sha256-${crypto.createHash('sha256').update(source).digest('base64')}'`;
  const changed = page.replace('script-src ', () => `script-src ${hash} `)
    .replace('<script', () => `<script>${source}</script>\n<script`);
  if (changed === page) throw new Error('the page has no script policy and no script to put one before');
  return changed;
}

// From the click on Start on, a timer of the page's own falls due `after` ms after each of
// the steps' deadlines at k x period, as the served suite's decoy worker does: a page opened
// as a file may start no worker.
export function decoyInThePage(tab, period, { after = 150, steps = 7 } = {}) {
  return tab.evaluate(({ period, after, steps }) => {
    document.querySelector('[data-name=Button1]').addEventListener('click', () => {
      for (let k = 1; k <= steps; ++k) {
        setTimeout(() => {}, k * period * 1000 + after);
      }
    }, { capture: true, once: true });
  }, { period, after, steps });
}

// A trusted click at the middle of the element, scrolled into view first if it is not.
export async function clickOn(tab, selector) {
  const box = await tab.evaluate((selector) => {
    const element = document.querySelector(selector);
    element.scrollIntoView({ block: 'nearest' });
    const { x, y, width, height } = element.getBoundingClientRect();
    return { x, y, width, height };
  }, selector);
  await tab.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}
