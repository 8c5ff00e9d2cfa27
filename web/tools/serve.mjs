// Serves the page's folder over HTTP, compressed with gzip where the browser takes it, on
// 127.0.0.1 unless told another address (0.0.0.0 for a phone on the same network).
//   node serve.mjs --root build/web/site [--host 127.0.0.1] [--port 8080]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.data': 'application/octet-stream',
  '.ttc': 'font/collection',
  '.ttf': 'font/ttf',
};

// One compressed copy of each file, made the first time it is asked for.
const compressed = new Map();

async function answer(base, request, response) {
  const path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
  const file = normalize(join(base, path.endsWith('/') ? `${path}index.html` : path));
  if (file !== base && !file.startsWith(base + sep)) {
    response.writeHead(403).end();
    return;
  }
  let body;
  try {
    body = await readFile(file);
  } catch {
    response.writeHead(404).end('not found');
    return;
  }
  const headers = { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' };
  if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
    const key = `${file}:${body.length}`;
    if (!compressed.has(key)) compressed.set(key, gzipSync(body));
    body = compressed.get(key);
    headers['Content-Encoding'] = 'gzip';
  }
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
}

export function startServer({ root, host = '127.0.0.1', port = 0 }) {
  const base = resolve(root);
  const server = createServer((request, response) => {
    answer(base, request, response).catch(() => response.writeHead(500).end());
  });
  return new Promise((done) => server.listen(port, host, () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const { values: args } = parseArgs({
    options: { root: { type: 'string' }, host: { type: 'string' }, port: { type: 'string' } },
  });
  const server = await startServer({ root: args.root, host: args.host, port: Number(args.port ?? 8080) });
  const { address, port } = server.address();
  console.log(`Serving the game on ${address} port ${port}: http://${address === '0.0.0.0' ? 'localhost' : address}:${port}/`);
}
