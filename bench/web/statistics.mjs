// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The figures' medians, worst values (farthest from zero) and how they print.
export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
export const worst = (values) => values.reduce((far, value) => (Math.abs(value) > Math.abs(far) ? value : far), 0);
export const fixed1 = (value) => (value === undefined || Number.isNaN(value) ? '–' : value.toFixed(1));
export const sum = (values) => values.reduce((total, value) => total + value, 0);
