// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Sizes: each program's .wasm and .js as served and as a server would send them compressed
// (gzip -9, brotli 11), and its one page that holds all it needs; the fonts; every file of the site as this server sends it with gzip,
// what a first visit downloads at most, where the service worker fetches both pages' files.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { programs, site, siteFiles } from './bench-site.mjs';
import { sum } from './statistics.mjs';

const compressed = (data) => ({
  raw: data.length,
  gzip: zlib.gzipSync(data, { level: 9 }).length,
  brotli: zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
});

const fontSizes = (folder, extension) => {
  const data = fs.readdirSync(path.join(site, folder)).filter((name) => name.endsWith(extension))
    .map((name) => fs.readFileSync(path.join(site, folder, name)));
  return { raw: sum(data.map((font) => font.length)), gzip: sum(data.map((font) => zlib.gzipSync(font, { level: 9 }).length)) };
};

export async function sizes({ server }) {
  const results = {};
  console.log('## Sizes (bytes)\n\n| file | as served | gzip -9 | brotli 11 |\n|---|---|---|---|');
  for (const program of programs) {
    const total = { raw: 0, gzip: 0, brotli: 0 };
    for (const extension of ['wasm', 'js']) {
      const size = compressed(fs.readFileSync(path.join(site, `${program}.${extension}`)));
      results[`${program}.${extension}`] = size;
      for (const key of Object.keys(total)) {
        total[key] += size[key];
      }
      console.log(`| ${program}.${extension} | ${size.raw} | ${size.gzip} | ${size.brotli} |`);
    }
    results[program] = total;
    console.log(`| **${program}: .wasm + .js** | ${total.raw} | **${total.gzip}** | **${total.brotli}** |`);
  }
  for (const name of fs.readdirSync(path.join(site, 'download')).sort()) {
    const size = compressed(fs.readFileSync(path.join(site, 'download', name)));
    results[`download/${name}`] = size;
    console.log(`| download/${name}, one page with all it needs | ${size.raw} | ${size.gzip} | ${size.brotli} |`);
  }
  results.fonts = fontSizes('fonts', '.woff2');
  results.referenceFonts = fontSizes('reference-fonts', '.ttf');
  console.log(`| the pages' three fonts (.woff2), shared | ${results.fonts.raw} | ${results.fonts.gzip} | |`);
  console.log(`| the reference's: Debian's whole fonts (.ttf) | ${results.referenceFonts.raw} | ${results.referenceFonts.gzip} | |`);

  // The body's bytes as the server sends them, the way a browser asks.
  results.site = {};
  for (const file of siteFiles()) {
    const response = await fetch(server.url + file.split(path.sep).join('/'), { headers: { 'Accept-Encoding': 'gzip' } });
    results.site[file] = Number(response.headers.get('content-length'));
    await response.arrayBuffer();
  }
  const total = sum(Object.values(results.site));
  console.log(`\n## The whole site as served with gzip: ${total} bytes in ${Object.keys(results.site).length} files (bodies)\n`);
  console.log('| file | bytes |\n|---|---|');
  for (const [file, size] of Object.entries(results.site)) {
    console.log(`| ${file} | ${size} |`);
  }
  return results;
}
