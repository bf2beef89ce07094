// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The whole dictations' decoy, a worker of the tests' own that the tests' server adds to the
// site: a timer of the page's process due a little after each step's deadline. Firefox may
// hold a timeout back by up to an eighth of its delay to fire it with a timer due soon after,
// so a step whose timeout was armed for the whole wait would come with the decoy, late,
// every time. A timer of the page's own window would not show it, as a window keeps one
// engine timer for its earliest timeout.
// The page gives its start as the time since the epoch, which the worker's clock shares.
onmessage = ({ data: { start, period, steps, after } }) => {
  const now = () => performance.timeOrigin + performance.now();
  for (let k = 1; k <= steps; ++k) {
    setTimeout(() => {}, start + k * period + after - now());
  }
};
