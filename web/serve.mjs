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

// Which file of the folder a request names, as {file, st}, or the status that answers it.
// Any page open in a local browser can send requests here, so a path is taken only when it
// is plain text (a NUL or other control byte is refused) and, with every symlink resolved,
// still lies inside the folder.
async function requestedFile(root, url) {
  let wanted;
  try {
    wanted = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return { status: 400 };
  }
  if (/[\x00-\x1f\x7f]/.test(wanted)) return { status: 400 };
  const file = path.join(root, wanted.endsWith('/') ? wanted + 'index.html' : wanted);
  // A path that climbs out of the folder is not found.
  if (!inside(root, file)) return { status: 404 };
  let real;
  try {
    real = await fs.promises.realpath(file);
  } catch {
    return { status: 404 };
  }
  if (!inside(root, real)) return { status: 403 };
  try {
    const st = await fs.promises.stat(real);
    return st.isFile() ? { file: real, st } : { status: 404 };
  } catch {
    return { status: 404 };
  }
}

function inside(root, file) {
  return file === root || file.startsWith(root + path.sep);
}

// The precompressed copy beside the file that the browser takes, best first.
const encodings = [['br', '.br'], ['gzip', '.gz']];
function compressedCopy(req, file) {
  const accepted = String(req.headers['accept-encoding'] || '')
    .split(',').map((e) => e.trim().split(';')[0]);
  for (const [encoding, ext] of encodings) {
    if (!accepted.includes(encoding)) continue;
    try {
      // The copy is held to the same rule as the file: no symlink out of the folder.
      const real = fs.realpathSync(file + ext);
      const st = fs.statSync(real);
      if (st.isFile() && inside(path.dirname(file), real)) return { encoding, file: real, st };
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
  // A file that goes away while it is sent ends this answer, not the server.
  else fs.createReadStream(sent.file).on('error', () => res.destroy()).pipe(res);
}

async function answer(root, req, res) {
  const found = await requestedFile(root, req.url);
  if (found.status) {
    res.writeHead(found.status).end();
    return;
  }
  sendFile(req, res, found.file, found.st);
}

export function serve(folder, port = 0, host = '127.0.0.1') {
  const root = fs.realpathSync(folder);
  // No one request ends the server: whatever goes wrong answers that request alone.
  const server = http.createServer((req, res) => {
    answer(root, req, res).catch(() => {
      if (!res.headersSent) res.writeHead(500);
      res.end();
    });
  });
  server.on('clientError', (err, socket) => {
    if (socket.writable) socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
    else socket.destroy();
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
