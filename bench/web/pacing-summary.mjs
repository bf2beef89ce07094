// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// What the pacing parts print of a set of dictations: steps 1 to 7 of every run together,
// median and worst, against the goal of every step within 20 ms of k x T.
import { fixed1, median, worst } from './statistics.mjs';

const goal = 20;

export function summary(runs, key) {
  const values = runs.flatMap((run) => run[key].slice(1)).filter((value) => value !== undefined);
  const over = values.filter((value) => Math.abs(value) > goal).length;
  return { count: values.length, median: median(values), worst: worst(values), over, within: values.length > 0 && over === 0 };
}

export const cell = ({ count, median: middle, worst: far }) => (count > 0 ? `${fixed1(middle)} / ${fixed1(far)}` : '–');

const medianOf = (values) => fixed1(median(values.filter((value) => value !== undefined)));

// One table of dictations, a row for each set of runs: steps 1 to 7 of all runs, − k × T
// after Start ran (the instruction's change), painted and changed; painted after the page
// set its timer; Start's work from setting the timer to the instruction's change; the
// instruction's change after the click (the input's delivery and Start's work); the mean
// time between frames; how many steps were more than 20 ms off. Without frames, the changes
// alone judge the goal.
export function printPacingTable(first, rows) {
  console.log(`| ${first.join(' | ')} | runs | painted after Start ran | changed after Start ran | painted after the timer was set |` +
    ' Start\'s work, timer to instruction | instruction changed after the click | frame interval | steps over 20 ms | every step within 20 ms |');
  console.log(`|${'---|'.repeat(first.length + 9)}`);
  for (const { cells, runs, label } of rows) {
    const painted = summary(runs, 'fromStart');
    const changed = summary(runs, 'changedFromStart');
    const judged = painted.count > 0 ? { ...painted, by: '' } : { ...changed, by: ' (changed)' };
    console.log(`| ${cells.join(' | ')} | ${runs.length} | ${cell(painted)} | ${cell(changed)} | ${cell(summary(runs, 'fromTimer'))} |` +
      ` ${medianOf(runs.map((run) => run.startWork))} | ${medianOf(runs.map((run) => run.changed[0]))} | ${medianOf(runs.map((run) => run.frameInterval))} |` +
      ` ${judged.over} of ${judged.count} | ${judged.within ? 'yes' : `**no** (${goal} ms)`}${judged.by} |`);
    printProblems(label, runs);
  }
}

export function printProblems(label, runs) {
  for (const problem of runs.flatMap((run) => run.problems)) {
    console.log(`problem in ${label}: ${problem}`);
  }
}
