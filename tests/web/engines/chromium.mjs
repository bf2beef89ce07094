// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Debian's Chromium, headless, through playwright-core, which gives each launch a new,
// empty profile folder.
import { chromium } from 'playwright-core';
import { playwrightEngine } from './playwright-tabs.mjs';

export const name = 'chromium';

// As root Chromium needs --no-sandbox; the rest keeps it off the network, which is closed
// here. A suite that needs a profile of its own launches with these too.
export const chromiumOptions = {
  executablePath: process.env.ZAPOVIK_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
};

export function launchChromium() {
  return chromium.launch(chromiumOptions);
}

export async function launch() {
  return playwrightEngine(name, await launchChromium());
}
