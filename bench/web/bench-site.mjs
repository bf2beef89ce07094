// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The site the bench serves, build/web/bench-site: a copy of the built site with the
// reference page beside it, and the reference's fonts, Debian's whole ones, which the
// pages' cut-down fonts are made from.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { pageFonts } from '../../tests/web/page-fonts.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// Another web build's site, such as an earlier commit's, where ZAPOVIK_WEB_BUILD names it.
const build = process.env.ZAPOVIK_WEB_BUILD ?? path.join(root, 'build/web');
const app = path.join(build, 'app');
export const site = path.join(build, 'bench-site');
export const probeFile = path.join(root, 'bench/web/frame-probe.js');

export const pages = { reference: 'reference.html', zapovik: 'zapovik.html', 'zapovik-fixed': 'zapovik-fixed.html' };
export const programs = ['zapovik', 'zapovik-fixed'];
export const viewport = { width: 1100, height: 420 };

const builtFile = (name) => !/\.(cmake|cpp)$/.test(name) && !name.split(path.sep).includes('CMakeFiles');

export function makeSite() {
  fs.rmSync(site, { recursive: true, force: true });
  fs.cpSync(app, site, { recursive: true, filter: (source) => builtFile(path.relative(app, source)) });
  for (const file of ['reference.html', 'reference.js', 'reference.css']) {
    fs.copyFileSync(path.join(root, 'bench/web', file), path.join(site, file));
  }
  fs.mkdirSync(path.join(site, 'reference-fonts'));
  for (const { source } of pageFonts) {
    fs.copyFileSync(source, path.join(site, 'reference-fonts', path.basename(source)));
  }
}

// Every file of the built site that a visit loads, both pages' and what they share, as paths
// in it: not the pages that hold all they need (download/), which a visitor downloads.
export function siteFiles() {
  const files = [];
  (function walk(folder) {
    for (const entry of fs.readdirSync(path.join(app, folder), { withFileTypes: true })) {
      const name = path.join(folder, entry.name);
      if (entry.isDirectory() && builtFile(name) && name !== 'download') {
        walk(name);
      } else if (entry.isFile() && builtFile(name)) {
        files.push(name);
      }
    }
  })('');
  return files.sort();
}
