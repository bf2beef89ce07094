// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The pages' fonts as window/page-fonts.txt names them, each found as the build
// finds it (cmake/web-page.cmake): the file of that name in the first of its packages
// that holds one, as dpkg lists their files.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const table = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../window/page-fonts.txt');

// The files dpkg lists for a package, none for one not installed.
function filesOf(packageName) {
  try {
    return execFileSync('dpkg-query', ['-L', packageName], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] })
      .split('\n');
  } catch {
    return [];
  }
}

function fontSource(name, packages) {
  for (const packageName of packages) {
    const source = filesOf(packageName).find((file) => path.basename(file) === name);
    if (source) {
      return { packageName, source };
    }
  }
  throw new Error(`${name} is missing: none of ${packages.join(', ')} installed holds it`);
}

// "stand-in | weight | page family | Debian packages | font file": each font's fields, the
// package and file it comes from, and its file on the page.
export const pageFonts = fs.readFileSync(table, 'utf8')
  .split('\n').filter((line) => line && !line.startsWith('#'))
  .map((line) => {
    const [standIn, weight, family, packages, name] = line.split('|').map((field) => field.trim());
    const { packageName, source } = fontSource(name, packages.split(/\s+/));
    const file = path.basename(name, '.ttf').replace(standIn.replaceAll(' ', ''), family.replaceAll(' ', '')) + '.woff2';
    return { standIn, weight, family, packageName, source, file };
  });
