#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Serves a folder of web pages on 127.0.0.1 only, as any static web server would: files
// only, read-only, nothing outside the folder.
//   node scripts/serve-web.mjs FOLDER [PORT]    (port 0, the default, takes a free one)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ttf': 'font/ttf',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
  '.copyright': 'text/plain; charset=utf-8',
};

function send(response, status, headers = {}, body = '') {
  response.writeHead(status, { 'X-Content-Type-Options': 'nosniff', 'Cache-Control': 'no-cache', ...headers });
  response.end(body);
}

// A request names a file by its URL path; one outside the folder, or through a link that
// leads outside it, is not found.
function fileFor(root, url) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname);
  } catch {
    return null;
  }
  const file = path.resolve(root, '.' + pathname);
  if (pathname.includes('\0') || (file !== root && !file.startsWith(root + path.sep))) {
    return null;
  }
  try {
    const real = fs.realpathSync(file);
    return real.startsWith(root + path.sep) && fs.statSync(real).isFile() ? real : null;
  } catch {
    return null;
  }
}

export function serve(folder, port = 0) {
  const root = fs.realpathSync(folder);
  const server = http.createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      send(response, 405, { Allow: 'GET, HEAD' });
      return;
    }
    const file = fileFor(root, request.url);
    if (file === null) {
      send(response, 404, { 'Content-Type': 'text/plain; charset=utf-8' }, 'not found\n');
      return;
    }
    const type = types[path.extname(file)] || 'application/octet-stream';
    const body = request.method === 'HEAD' ? '' : fs.readFileSync(file);
    send(response, 200, { 'Content-Type': type, 'Content-Length': fs.statSync(file).size }, body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((done) => server.close(done)) });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '0'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: serve-web.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const { url } = await serve(folder, Number(port));
  const pages = fs.readdirSync(folder).filter((name) => name.endsWith('.html')).sort();
  for (const page of pages) {
    console.log(url + page);
  }
  console.log('serving ' + path.resolve(folder) + ' on 127.0.0.1 only; Ctrl+C stops');
}
