// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The programs a test starts (an X server, a WebDriver server and the browser it starts),
// each in a process group of its own, so that stopping one stops what it started too. What
// is still running when Node ends, however it ends (a failure, a timeout, a signal), is
// killed then.
import { spawn } from 'node:child_process';

const running = new Set();

function killGroup(child, signal) {
  try {
    process.kill(-child.pid, signal);
  } catch {
    // Gone already.
  }
}

process.on('exit', () => {
  for (const child of running) {
    killGroup(child, 'SIGKILL');
  }
});
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.on(signal, () => {
    for (const child of running) {
      killGroup(child, 'SIGKILL');
    }
    process.exit(128 + { SIGINT: 2, SIGTERM: 15, SIGHUP: 1 }[signal]);
  });
}

// Starts the program; its stop() ends its whole group (SIGTERM, then SIGKILL after a grace
// time) and resolves once the program has ended.
export function startProcess(command, args, { env = process.env, stdio = ['ignore', 'ignore', 'pipe'] } = {}) {
  const child = spawn(command, args, { env, stdio, detached: true });
  running.add(child);
  const ended = new Promise((resolve) => {
    child.once('exit', resolve);
    child.once('error', resolve);
  });
  let output = '';
  child.stderr?.on('data', (data) => {
    output = (output + data).slice(-4000);
  });
  return {
    child,
    ended,
    output: () => output,
    running: () => child.exitCode === null && child.signalCode === null && child.pid !== undefined,
    async stop(grace = 3000) {
      if (child.pid === undefined) {
        running.delete(child);
        return;
      }
      killGroup(child, 'SIGTERM');
      const timer = setTimeout(() => killGroup(child, 'SIGKILL'), grace);
      await ended;
      clearTimeout(timer);
      // What the program started may outlive it in its group.
      killGroup(child, 'SIGKILL');
      running.delete(child);
    },
  };
}
