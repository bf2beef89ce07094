// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The browser engines the pages are tested in, each behind the same small interface.
// launchEngine(name) starts one, with a fresh profile, and resolves to
//   { name, version, reportsConsole, open(url, { viewport }), close() };
// open() resolves to a tab, once its page has loaded:
//   evaluate(fn, arg)            runs fn(arg) in the page, resolves to its value as JSON
//   waitForFunction(fn, arg, { timeout })   resolves to fn's first truthy value
//   title()
//   keyboard.press('Shift+Tab')  trusted keys, by Playwright's names
//   mouse.click(x, y), mouse.move(x, y, { steps }), mouse.down(), mouse.up()   trusted
//   countByRole(role, name)      the elements with that role and exact accessible name (any
//                                name, where none is given)
//   setViewportSize({ width, height }), screenshot({ path, clip }) (clip: a box of the page)
//   problems()                   console errors and warnings and uncaught errors so far, or
//                                null from an engine that does not report them (reportsConsole)
//   close()                      closes the tab as a user does; resolves once it is gone
//   isClosed()
// and, where playwright-core drives the engine, page: its Page. A script that must run in a
// page before the page's own comes from the page's server (serve-web.mjs's probe), as
// WebKitGTK's driver offers no way to put one in (it has no WebDriver BiDi session).
// The engine's programs end with close(), and with Node however it ends.
// A suite stopped by a signal ends, whatever its engine, and what it started ends with it.
import './processes.mjs';

const engines = {
  chromium: () => import('./chromium.mjs'),
  firefox: () => import('./firefox.mjs'),
  webkit: () => import('./webkit.mjs'),
};

export const engineNames = Object.keys(engines);

export async function launchEngine(name) {
  if (!(name in engines)) {
    throw new Error(`no engine ${name}: one of ${engineNames.join(', ')}`);
  }
  return (await engines[name]()).launch();
}
