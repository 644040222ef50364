// The loopback server on a folder of its own: the page's files answer, and requests that any
// page open in the browser could send never reach outside the folder or end the server.
//   node web/test/serve_test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { serve } from '../serve.mjs';

const site = fs.mkdtempSync(path.join(os.tmpdir(), 'escape-serve-'));
const outside = fs.mkdtempSync(path.join(os.tmpdir(), 'escape-outside-'));
fs.writeFileSync(path.join(site, 'index.html'), '<p>page</p>');
fs.writeFileSync(path.join(site, 'index.wasm'), 'wasm');
fs.mkdirSync(path.join(site, 'sub'));
fs.writeFileSync(path.join(site, 'sub', 'a.png'), 'png');
fs.writeFileSync(path.join(outside, 'secret.txt'), 'secret');
fs.symlinkSync('/', path.join(site, 'rootlink'));
fs.symlinkSync(path.join(outside, 'secret.txt'), path.join(site, 'secret.txt'));
fs.symlinkSync(path.join(site, 'sub'), path.join(site, 'samelink'));

// One request written as raw bytes, so that paths no client library would send go out as they
// are; the status of the answer, or 0 when the connection closed without one.
function rawStatus(port, target) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    let text = '';
    socket.on('data', (d) => (text += d));
    socket.on('error', () => resolve(0));
    socket.on('close', () => resolve(Number((text.match(/^HTTP\/1\.1 (\d+)/) || [0, 0])[1])));
    socket.write(Buffer.concat([Buffer.from('GET '), Buffer.from(target, 'latin1'),
      Buffer.from(' HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n')]));
  });
}

const server = await serve(site, 0);
const port = server.address().port;
const cases = [
  ['/', 200, '<p>page</p>'],
  ['/index.wasm', 200, 'wasm'],
  ['/sub/a.png', 200, 'png'],
  ['/samelink/a.png', 200, 'png'],  // a symlink that stays inside is followed
  ['/missing', 404],
  ['/sub', 404],
  ['/%00', 400],
  ['/index.html%00.png', 400],
  ['/%0a', 400],
  ['/%1f', 400],
  ['/%7f', 400],
  ['/%E0%A4%A', 400],
  ['/%ff', 400],
  ['/../../etc/passwd', 404],
  ['/%2e%2e/%2e%2e/etc/passwd', 404],
  ['/rootlink/etc/passwd', 403],
  ['/rootlink/etc', 403],
  ['/secret.txt', 403],
];
try {
  for (const [target, status, body] of cases) {
    const res = await fetch(`http://127.0.0.1:${port}${target}`);
    assert.equal(res.status, status, target);
    if (body !== undefined) assert.equal(await res.text(), body, target);
    if (status === 200 && target.endsWith('.wasm'))
      assert.equal(res.headers.get('content-type'), 'application/wasm');
  }
  // Bytes no browser would send as they are: a bare NUL and a control byte in the request line.
  for (const target of ['/\x00', '/a\x01b', '/%00%00']) {
    const status = await rawStatus(port, target);
    assert.ok(status === 400, `${JSON.stringify(target)} answered ${status}`);
  }
  const res = await fetch(`http://127.0.0.1:${port}/index.html`);
  assert.equal(res.status, 200, 'the server still answers after every request above');
  console.log(`serve: ${cases.length + 4} requests answered as they should`);
} finally {
  server.close();
  fs.rmSync(site, { recursive: true, force: true });
  fs.rmSync(outside, { recursive: true, force: true });
}
