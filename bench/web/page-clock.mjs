// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// How far a page's clock (performance.timeOrigin + performance.now()) is ahead of the
// bench's own, which its server notes times by. Each took its origin from the machine's
// wall clock when it began, and that clock can be set in between (on this machine it
// jumped by minutes), so the two are compared directly: the page is asked its time, and
// its answer set against the middle of the question's round trip, the shortest of three.
export async function pageClockAhead(page) {
  let best;
  for (let look = 0; look < 3; ++look) {
    const asked = performance.timeOrigin + performance.now();
    const inPage = await page.evaluate(() => performance.timeOrigin + performance.now());
    const answered = performance.timeOrigin + performance.now();
    if (best === undefined || answered - asked < best.roundTrip) {
      best = { roundTrip: answered - asked, ahead: inPage - (asked + answered) / 2 };
    }
  }
  return best.ahead;
}
