// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A private X server for a browser that needs a display: Xvfb picks a free display number
// itself and listens on no TCP port. A screenshot is the X server's own image of the screen.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { startProcess } from './processes.mjs';

const run = promisify(execFile);

export async function startPrivateDisplay({ width = 1280, height = 1024 } = {}) {
  const server = startProcess('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const number = await new Promise((resolve, reject) => {
    let text = '';
    server.child.stdio[3].on('data', (data) => {
      text += data;
      if (text.includes('\n')) {
        resolve(text.trim());
      }
    });
    server.ended.then(() => reject(new Error(`Xvfb did not start: ${server.output()}`)));
    setTimeout(() => reject(new Error('Xvfb did not start within 10 s')), 10000);
  }).catch(async (error) => {
    await server.stop();
    throw error;
  });
  const name = `:${number}`;
  return {
    name,
    pid: server.child.pid,
    // Gives the keyboard's focus to the window on top at x, y: with no window manager, the
    // focus follows the pointer into a window. The window is then active, as a user's, and
    // draws its focus rings.
    async focusWindowAt(x, y) {
      const env = { ...process.env, DISPLAY: name };
      await run('xdotool', ['mousemove', '--sync', '0', '0', 'mousemove', '--sync', String(x), String(y)], { env });
    },
    // The part of the screen in the box, as PNG.
    screenshot: (file, { x, y, width: boxWidth, height: boxHeight }) =>
      run('import', ['-display', name, '-window', 'root', '-crop', `${boxWidth}x${boxHeight}+${x}+${y}`, '+repage', file]),
    stop: () => server.stop(),
  };
}
