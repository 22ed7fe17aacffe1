// A static file server on 127.0.0.1 for the browser tests and the benchmark:
// serves a folder under a path prefix (so the page is proven to work from a
// subfolder), records every request, and can be told to compress, to send
// another Cache-Control, or to fail as real networks do: setFault('503')
// answers every request with a server error, 'portal' with a Wi-Fi portal's
// login page, 'silent' never answers; setFault(null) serves again.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

const portalPage = '<!DOCTYPE html><html><head><title>Guest Wi-Fi</title></head>'
  + '<body><h1>Log in to use the Wi-Fi</h1><form><input name="room"></form></body></html>';

export async function startServer(root, { prefix = '/tallyglass/', gzip = false,
  cacheControl = 'no-cache' } = {}) {
  const requests = [];
  // What was sent, body bytes as they went out (compressed or not), per request.
  const sent = [];
  let fault = null;
  // Compressed once per file, as a static host keeps it.
  const compressed = new Map();
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requests.push(path);
    if (fault === 'silent') {
      return;
    }
    if (fault === '503') {
      response.writeHead(503, { 'Content-Type': 'text/plain' }).end('Service Unavailable');
      return;
    }
    if (fault === 'portal') {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' })
        .end(portalPage);
      return;
    }
    if (!path.startsWith(prefix)) {
      response.writeHead(404).end();
      return;
    }
    let relative = normalize(path.slice(prefix.length));
    if (relative === '.' || relative === '' || relative.endsWith('/')) {
      relative = join(relative, 'index.html');
    }
    if (relative.startsWith('..')) {
      response.writeHead(403).end();
      return;
    }
    try {
      let body = await readFile(join(root, relative));
      // As static hosts do: a validator, so a revalidation of an unchanged file is a 304.
      const etag = `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`;
      const headers = { 'Content-Type': types[extname(relative)] ?? 'application/octet-stream',
        'Cache-Control': cacheControl, ETag: etag };
      if (request.headers['if-none-match'] === etag) {
        response.writeHead(304, headers).end();
        return;
      }
      if (gzip && /gzip/.test(request.headers['accept-encoding'] ?? '')) {
        if (!compressed.has(relative)) compressed.set(relative, gzipSync(body, { level: 9 }));
        body = compressed.get(relative);
        headers['Content-Encoding'] = 'gzip';
      }
      sent.push({ path, status: 200, bytes: body.length });
      response.writeHead(200, headers).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    url: `${origin}${prefix}`,
    requests,
    sent,
    setFault: (kind) => { fault = kind; },
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// Debian's chromium, headless as root on a machine without network.
export const chromiumOptions = {
  executablePath: process.env.TALLYGLASS_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
};
