// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The oldest browsers the pages run in are the last of Windows 7 (Chrome 109, Firefox ESR
// 115) and of older school iPads (Safari 15): every .wasm of the site uses no WebAssembly
// feature beyond those all three have, as binaryen's validator reads it, and every script of
// the site, the pages that hold all they need included, parses as ECMAScript 2021, the last
// edition whose syntax Safari 15 has whole. A compiler that starts to use a newer feature
// fails here, not in a classroom.
// binaryen's wasm-opt and acorn, which Emscripten brings, are ZAPOVIK_WASM_OPT and
// ZAPOVIK_ACORN (its folder).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { siteFolder as site } from './support.mjs';

const wasmOpt = process.env.ZAPOVIK_WASM_OPT ?? 'wasm-opt';
const acorn = createRequire(import.meta.url)(process.env.ZAPOVIK_ACORN ?? '/usr/share/nodejs/acorn');

// Chrome 109, Firefox 115 and Safari 15.2 all have these, and no other: SIMD came to
// Safari in 16.4, tail calls and extended constants later. Exception handling came in 15.2;
// an iPad that stops at iPadOS 15 has its last, 15.8.
const features = ['mutable-globals', 'sign-ext', 'nontrapping-float-to-int', 'bulk-memory', 'reference-types', 'multivalue',
  'exception-handling'];
const scriptLevel = 2021;

// The site's files of that name, less what the build keeps there for itself.
function filesOf(pattern, folder = '') {
  return fs.readdirSync(path.join(site, folder), { withFileTypes: true }).flatMap((entry) => {
    const name = path.posix.join(folder, entry.name);
    if (entry.isDirectory()) {
      return entry.name === 'CMakeFiles' ? [] : filesOf(pattern, name);
    }
    return pattern.test(name) ? [name] : [];
  }).sort();
}

test('each program\'s code uses only the WebAssembly features of the oldest browsers', () => {
  const programs = filesOf(/\.wasm$/);
  assert.ok(programs.length >= 2, programs.join(', '));
  for (const program of programs) {
    try {
      execFileSync(wasmOpt, ['--mvp-features', ...features.map((feature) => `--enable-${feature}`),
        path.join(site, program), '-o', '/dev/null'], { stdio: 'pipe' });
    } catch (error) {
      assert.fail(`${program} needs more than ${features.join(', ')}: ${error.stderr.toString().split('\n', 3).join(' ')}`);
    }
  }
});

// The scripts a page runs: the site's own files, and those inside each page.
function scriptsOf(name) {
  const text = fs.readFileSync(path.join(site, name), 'utf8');
  if (!name.endsWith('.html')) {
    return [[name, text]];
  }
  return [...text.matchAll(/<script(?![^>]*type="application\/octet-stream")[^>]*>([^]*?)<\/script>/g)]
    .filter((match) => match[1].trim() !== '')
    .map((match, index) => [`${name}, script ${index + 1}`, match[1]]);
}

test(`every script of the site parses as ECMAScript ${scriptLevel}`, () => {
  const scripts = filesOf(/\.(js|html)$/).flatMap(scriptsOf);
  assert.ok(scripts.some(([name]) => name.startsWith('download/')), 'the pages that hold all they need are read too');
  for (const [name, text] of scripts) {
    try {
      acorn.parse(text, { ecmaVersion: scriptLevel, sourceType: 'script' });
    } catch (error) {
      assert.fail(`${name} is not ECMAScript ${scriptLevel}: ${error.message}`);
    }
  }
});
