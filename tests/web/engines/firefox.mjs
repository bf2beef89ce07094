// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Debian's Firefox ESR, headless, over WebDriver BiDi through playwright-core's Firefox
// channel, with a fresh profile of playwright-core's, which points Firefox's own services
// at no server, and service workers off. A download opens no panel, which would take the
// focus from the page. Its screen is a projector's, 1920 x 1080.
import { firefox } from 'playwright-core';
import { playwrightEngine } from './playwright-tabs.mjs';

export const name = 'firefox';

export async function launch() {
  const browser = await firefox.launch({
    channel: 'moz-firefox',
    executablePath: process.env.ZAPOVIK_FIREFOX ?? '/usr/bin/firefox-esr',
    firefoxUserPrefs: { 'dom.serviceWorkers.enabled': false, 'browser.download.alwaysOpenPanel': false },
    // A headless screen as large as a projector's, which a page's full screen takes.
    env: { ...process.env, MOZ_HEADLESS_WIDTH: '1920', MOZ_HEADLESS_HEIGHT: '1080' },
  });
  return playwrightEngine(name, browser, { inputToFrontWindow: true });
}
