// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// How busy the shared machine was while a part ran: the kernel's one-minute load average,
// read every 5 s.
import os from 'node:os';

export function watchLoad() {
  const samples = [os.loadavg()[0]];
  const timer = setInterval(() => samples.push(os.loadavg()[0]), 5000);
  timer.unref();
  return () => {
    clearInterval(timer);
    samples.push(os.loadavg()[0]);
    const sorted = [...samples].sort((a, b) => a - b);
    return { start: samples[0], end: samples.at(-1), median: sorted[sorted.length >> 1], highest: sorted.at(-1) };
  };
}

export const describeLoad = (load) =>
  `machine load (1-minute average): ${load.start.toFixed(1)} at the start, median ${load.median.toFixed(1)}, highest ${load.highest.toFixed(1)}, ${load.end.toFixed(1)} at the end`;
