// node web/serve.mjs FOLDER [PORT]
// Serves the built page on the loopback address only (PORT 0 picks a free one); prints
// "serving http://127.0.0.1:PORT/" once it listens. Any static web host serves the same
// folder as well: it needs only to send .wasm as application/wasm.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

// Which file of the folder a request names, as {file, size}, or the status that answers it.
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
    return st.isFile() ? { file: real, size: st.size } : { status: 404 };
  } catch {
    return { status: 404 };
  }
}

function inside(root, file) {
  return file === root || file.startsWith(root + path.sep);
}

async function answer(root, req, res) {
  const found = await requestedFile(root, req.url);
  if (found.status) {
    res.writeHead(found.status).end();
    return;
  }
  res.writeHead(200, {
    'Content-Type': types[path.extname(found.file)] || 'application/octet-stream',
    'Content-Length': found.size,
    'Cache-Control': 'no-cache',
  });
  if (req.method === 'HEAD') {
    res.end();
    return;
  }
  // A file that goes away while it is sent ends this answer, not the server.
  fs.createReadStream(found.file).on('error', () => res.destroy()).pipe(res);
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
