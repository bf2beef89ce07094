// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Waiting on the page for an engine whose protocol cannot wait: it asks again and again.
import { setTimeout as sleep } from 'node:timers/promises';

export async function waitForFunction(tab, fn, arg, { timeout = 30000, polling = 50 } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await tab.evaluate(fn, arg);
    if (value) {
      return value;
    }
    if (Date.now() > end) {
      throw new Error(`waitForFunction: timeout ${timeout} ms exceeded waiting for ${String(fn).slice(0, 200)}`);
    }
    await sleep(polling);
  }
}
