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
      res.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': st.size,
        'Cache-Control': 'no-cache',
      });
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(file).pipe(res);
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
