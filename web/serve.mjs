// node web/serve.mjs FOLDER [PORT]
// Serves the built page on the loopback address only (PORT 0 picks a free one); prints
// "serving http://127.0.0.1:PORT/" once it listens. Any static web host serves the same
// folder as well: it needs only to send .wasm as application/wasm (and, to be quick, the
// .br or .gz copy beside a file to a browser that takes it).
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.pack': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.ico': 'image/x-icon',
};

// The precompressed copy beside the file that the browser takes, best first.
const encodings = [['br', '.br'], ['gzip', '.gz']];
function compressedCopy(req, file) {
  const accepted = String(req.headers['accept-encoding'] || '')
    .split(',').map((e) => e.trim().split(';')[0]);
  for (const [encoding, ext] of encodings) {
    if (!accepted.includes(encoding)) continue;
    try {
      const st = fs.statSync(file + ext);
      if (st.isFile()) return { encoding, file: file + ext, st };
    } catch {}
  }
  return null;
}

// A file whose name carries the build's id never changes: it may be kept for good. The rest
// (the page, its service worker, the manifest) is asked for again each time, and answered
// with 304 when it has not changed.
function cachingOf(file) {
  return /\.[0-9a-f]{12}\.[a-z]+$/.test(path.basename(file))
    ? 'public, max-age=31536000, immutable' : 'no-cache';
}

function etagOf(st, encoding) {
  return `"${st.size.toString(16)}-${Math.floor(st.mtimeMs).toString(16)}-${encoding}"`;
}

// Sends the file, or its compressed copy, with its validator and caching.
function sendFile(req, res, file, st) {
  const copy = compressedCopy(req, file);
  const sent = copy || { encoding: 'identity', file, st };
  const etag = etagOf(sent.st, sent.encoding);
  const headers = {
    'Content-Type': types[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': cachingOf(file),
    'ETag': etag,
    'Vary': 'Accept-Encoding',
  };
  if (copy) headers['Content-Encoding'] = copy.encoding;
  if (req.headers['if-none-match'] === etag) {
    res.writeHead(304, headers).end();
    return;
  }
  headers['Content-Length'] = sent.st.size;
  res.writeHead(200, headers);
  if (req.method === 'HEAD') res.end();
  else fs.createReadStream(sent.file).pipe(res);
}

export function serve(folder, port = 0, host = '127.0.0.1') {
  const root = fs.realpathSync(folder);
  const server = http.createServer((req, res) => {
    let file;
    try {
      const wanted = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
      file = path.join(root, wanted.endsWith('/') ? wanted + 'index.html' : wanted);
    } catch {
      res.writeHead(400).end();
      return;
    }
    // Only files inside the folder: a path that climbs out of it is not found.
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(404).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404).end();
        return;
      }
      sendFile(req, res, file, st);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serve(folder, Number(port || 8080));
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
}
