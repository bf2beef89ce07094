#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Serves a folder of web pages on 127.0.0.1 only, as any static web server would: files
// only, read-only, nothing outside the folder, and a folder's index.html for the folder.
//   node scripts/serve-web.mjs FOLDER [PORT]    (port 0, the default, takes a free one)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.woff2': 'font/woff2',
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
  const file = path.resolve(root, '.' + pathname + (pathname.endsWith('/') ? 'index.html' : ''));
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

// For the page tests only, a probe ({ source, onReport(id, text), files }) goes first in the
// head of every page, as a script of the site's own (so a Content-Security-Policy of 'self'
// lets it run), what it reports as the page goes is passed on, and the tests' own scripts
// (files: each address's source) are served beside the site's.
const probeAddress = '/.zapovik-probe.js';
const reportAddress = '/.zapovik-probe/report';

function probeRequest(probe, request, response) {
  const url = new URL(request.url, 'http://127.0.0.1');
  if (request.method === 'POST' && url.pathname === reportAddress) {
    let text = '';
    request.setEncoding('utf8');
    request.on('data', (part) => {
      text += part;
    });
    request.on('end', () => {
      probe.onReport(url.searchParams.get('id'), text);
      send(response, 204);
    });
    return true;
  }
  const source = url.pathname === probeAddress ? probe.source : probe.files?.[url.pathname];
  if (source !== undefined) {
    send(response, 200, { 'Content-Type': types['.js'] }, request.method === 'HEAD' ? '' : source);
    return true;
  }
  return false;
}

function withProbe(page) {
  const tag = `<script src="${probeAddress}" data-report="${reportAddress}"></script>`;
  const text = page.toString('utf8');
  const head = /<head[^>]*>/i.exec(text);
  const at = head ? head.index + head[0].length : 0;
  return Buffer.from(text.slice(0, at) + tag + text.slice(at));
}

// With gzip, what a browser accepts compressed is sent so, as a web host's server would;
// WOFF2 fonts and PNG images are compressed already. With record, the server's served lists
// each request it answered: its path, its status, when it came (ms since the epoch, as a
// page's performance.timeOrigin + performance.now()) and the bytes written for it, status
// line and headers included. onRequest(method, url), where given, hears of every request
// for the site; holdBack(path), where given, may return a promise that the answer to a
// request of that path waits for, as a slow network's would.
const compressible = /^(text\/|font\/ttf|application\/(wasm|json|manifest\+json))/;

export function serve(folder, port = 0, { gzip = false, record = false, probe, onRequest, holdBack } = {}) {
  const root = fs.realpathSync(folder);
  const served = [];
  const server = http.createServer(async (request, response) => {
    if (probe && probeRequest(probe, request, response)) {
      return;
    }
    onRequest?.(request.method, request.url);
    await holdBack?.(new URL(request.url, 'http://127.0.0.1').pathname);
    if (record) {
      const arrived = performance.timeOrigin + performance.now();
      // A connection carries one response at a time, so what it wrote meanwhile is this one's.
      const before = request.socket.bytesWritten;
      response.on('finish', () => served.push({
        path: request.url, status: response.statusCode, arrived, bytes: request.socket.bytesWritten - before,
      }));
    }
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
    let body = fs.readFileSync(file);
    if (probe && path.extname(file) === '.html') {
      body = withProbe(body);
    }
    const headers = { 'Content-Type': type };
    if (gzip && compressible.test(type) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
      body = zlib.gzipSync(body, { level: 9 });
      Object.assign(headers, { 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' });
    }
    headers['Content-Length'] = body.length;
    send(response, 200, headers, request.method === 'HEAD' ? '' : body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        port: server.address().port,
        served,
        // Open connections end with it, so that its port is free again at once.
        close: () => new Promise((done) => { server.close(done); server.closeAllConnections(); }),
      });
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
