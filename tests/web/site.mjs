// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// What the site's suites share: the site's files as its service worker lists them, copies of
// the built site in folders of their own, and a new build made from one (with content
// changed, and stamped again by the build's own scripts), as a school would put on its host.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { siteFolder } from './support.mjs';

const sources = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const cmake = process.env.ZAPOVIK_CMAKE ?? 'cmake';

// The worker names every file it keeps, with its hash, and the build's version.
export function workerOf(folder) {
  const script = fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
  return {
    version: /const version = '([0-9a-f]+)';/.exec(script)[1],
    files: JSON.parse(/const files = (\{[^}]*\});/.exec(script)[1]),
  };
}

// A folder of the caller's, removed when the process ends.
export function temporaryFolder(name) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `zapovik-${name}-`));
  process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// The site's files, and only those, copied from the build.
export function copySite(name) {
  const folder = temporaryFolder(name);
  for (const file of [...Object.keys(workerOf(siteFolder).files), 'service-worker.js']) {
    fs.mkdirSync(path.dirname(path.join(folder, file)), { recursive: true });
    fs.copyFileSync(path.join(siteFolder, file), path.join(folder, file));
  }
  return folder;
}

// Replaces text of the same length in a file, where it occurs once.
export function replaceOnce(file, from, to) {
  const bytes = fs.readFileSync(file);
  const [old, replacement] = [Buffer.from(from), Buffer.from(to)];
  const at = bytes.indexOf(old);
  if (at < 0 || bytes.indexOf(old, at + 1) >= 0 || old.length !== replacement.length) {
    throw new Error(`${file}: "${from}" is not there once, or "${to}" is not as long`);
  }
  replacement.copy(bytes, at);
  fs.writeFileSync(file, bytes);
}

// What the build does after changing the site's files: each .js learns its .wasm's hash
// again, and the worker every file's.
export function restamp(folder) {
  for (const program of ['zapovik', 'zapovik-fixed']) {
    execFileSync(cmake, [`-DPROGRAM=${path.join(folder, program + '.js')}`, '-P',
      path.join(sources, 'cmake/web-wasm-integrity.cmake')]);
  }
  execFileSync(cmake, [`-DSITE=${folder}`, `-DFILES=${Object.keys(workerOf(folder).files).join(';')}`,
    `-DTEMPLATE=${path.join(sources, 'packaging/web/service-worker.js.in')}`,
    `-DOUTPUT=${path.join(folder, 'service-worker.js')}`, '-P', path.join(sources, 'packaging/web/make-service-worker.cmake')]);
}

// The new build: another page background, and the second word of both programs in capitals
// (as the programs hold it, with its letter to insert in brackets; as shown).
export const newBuild = { background: 'rgb(211, 227, 219)', word: '...ШИТИ', marked: '[з]ШИТИ' };
export const oldBuild = { background: 'rgb(211, 219, 227)', word: '...шити', marked: '[з]шити' };

export function makeNewBuild(name) {
  const folder = copySite(name);
  replaceOnce(path.join(folder, 'window.css'), 'background: #d3dbe3;', 'background: #d3e3db;');
  for (const program of ['zapovik', 'zapovik-fixed']) {
    replaceOnce(path.join(folder, program + '.wasm'), oldBuild.marked, newBuild.marked);
  }
  restamp(folder);
  return folder;
}
