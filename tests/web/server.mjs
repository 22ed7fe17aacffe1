// A static file server on 127.0.0.1 for the browser tests and the benchmark:
// serves a folder under a path prefix (so the page is proven to work from a
// subfolder), records every request, and can be told to compress.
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

export async function startServer(root, { prefix = '/tallyglass/', gzip = false } = {}) {
  const requests = [];
  // Compressed once per file, as a static host keeps it.
  const compressed = new Map();
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requests.push(path);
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
      const headers = { 'Content-Type': types[extname(relative)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache' };
      if (gzip && /gzip/.test(request.headers['accept-encoding'] ?? '')) {
        if (!compressed.has(relative)) compressed.set(relative, gzipSync(body, { level: 9 }));
        body = compressed.get(relative);
        headers['Content-Encoding'] = 'gzip';
      }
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
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Debian's chromium, headless as root on a machine without network.
export const chromiumOptions = {
  executablePath: process.env.TALLYGLASS_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
};
